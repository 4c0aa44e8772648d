# The buses a screen reader needs, for tests that source xsession.sh first:
# a session bus of the test's own, and the accessibility bus that at-spi2
# launches on it, with screen-reader support switched on. Each is stopped by
# its process id with the X session.

# Prints the process ids of $1's descendants.
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    echo "$child"
    descendants "$child"
  done
}

# What the launcher started (its bus daemon, and the registry that bus
# started) goes with it; nothing may outlive the test.
stop_accessibility_buses() {
  local pid
  [ -n "${a11y_launcher:-}" ] || return 0
  for pid in $(descendants "$a11y_launcher") "$a11y_launcher"; do kill "$pid" 2>/dev/null || true; done
  a11y_launcher=
}

start_accessibility_buses() {
  start_session_bus
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$x_tmp/a11y.log" 2>&1 &
  a11y_launcher=$!
  wait_for 100 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    || fail "no accessibility bus: $(cat "$x_tmp/a11y.log")"
  local property
  for property in ScreenReaderEnabled IsEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:$property variant:boolean:true >/dev/null
  done
}
trap 'stop_accessibility_buses; stop_x_session' EXIT
