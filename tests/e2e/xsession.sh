# A private X server with a window manager, for tests and measurements that
# drive the program as a person would. Source it, then call start_x_session
# [with-wm] [WIDTHxHEIGHT] (with-wm: openbox; XVFB_ARGS: more of Xvfb's
# options), and start_window_manager NAME
# for another one; or start_xwayland_session COMPOSITOR [WIDTHxHEIGHT] for a
# Wayland compositor with its XWayland. Each sets DISPLAY and stops what it
# started by process id on exit.

x_tmp=$(mktemp -d)
x_pids=()

stop_x_session() {
  local pid
  for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${x_pids[@]}"; do
    # One that does not end when told (fluxbox, once its server is gone) is
    # made to.
    wait_for 30 has_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$x_tmp"
}

# Whether process $1 has ended: gone, or a child not yet waited for.
has_ended() {
  [ ! -e "/proc/$1/stat" ] || [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" = Z ]
}
trap stop_x_session EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../fail.sh"

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
  local tries=$1
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# The screen as a person sees it is $x_tmp/Xvfb_screen0, the server's own
# framebuffer (tests/e2e/screen-picture.py reads it).
start_x_session() {
  # The server picks a free display number and writes it to the fd.
  mkfifo "$x_tmp/display"
  # shellcheck disable=SC2086 # XVFB_ARGS: more of the server's options
  Xvfb -displayfd 7 -screen 0 "${2:-1600x1000}x24" -fbdir "$x_tmp" -nolisten tcp -noreset ${XVFB_ARGS:-} \
    7>"$x_tmp/display" >"$x_tmp/xvfb.log" 2>&1 &
  x_pids+=($!)
  local number
  read -r -t 20 number <"$x_tmp/display" || fail "Xvfb did not start: $(cat "$x_tmp/xvfb.log")"
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY XAUTHORITY
  export XDG_RUNTIME_DIR="$x_tmp/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"

  if [ "${1:-}" = with-wm ]; then start_window_manager openbox; fi
}

# A session bus of its own, for the desktops that want one and the screen
# reader's tests; one, however many ask for it.
start_session_bus() {
  [ "${DBUS_SESSION_BUS_ADDRESS:-}" != "unix:path=$x_tmp/session-bus" ] || return 0
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$x_tmp/session-bus" \
    --print-address=1 >"$x_tmp/bus.address" 2>"$x_tmp/bus.log" &
  x_pids+=($!)
  wait_for 50 test -s "$x_tmp/bus.address" || fail "no session bus: $(cat "$x_tmp/bus.log")"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$x_tmp/session-bus"
}

# The X11 window managers the tests know, by name; i3-floating is i3 with
# the program's window floating. Each keeps its files under the session's
# folder and is started on the session's display.
start_window_manager() {
  local name=$1 log="$x_tmp/$1.log"
  export HOME="$x_tmp/home" GSETTINGS_BACKEND=memory
  mkdir -p "$HOME"
  case "$name" in
    openbox) openbox --sm-disable >"$log" 2>&1 & ;;
    i3 | i3-floating)
      { echo '# i3 config file (v4)'
        echo 'font pango:DejaVu Sans 8'
        [ "$name" = i3-floating ] && echo 'for_window [class="velmora"] floating enable'
      } >"$x_tmp/i3.config"
      i3 -c "$x_tmp/i3.config" >"$log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 & ;;
    metacity) metacity --sm-disable --no-composite >"$log" 2>&1 & ;;
    marco) marco --sm-disable --no-composite >"$log" 2>&1 & ;;
    mutter-x11) mutter --x11 --sm-disable >"$log" 2>&1 & ;;
    kwin-x11) QT_QPA_PLATFORM=xcb kwin_x11 >"$log" 2>&1 & ;;
    icewm) icewm >"$log" 2>&1 & ;;
    fluxbox) fluxbox >"$log" 2>&1 & ;;
    fvwm)
      # Its own start-up screen would cover the windows.
      echo 'Style * ClickToFocus' >"$x_tmp/fvwm.config"
      fvwm -f "$x_tmp/fvwm.config" >"$log" 2>&1 & ;;
    *) fail "no window manager named $name" ;;
  esac
  x_pids+=($!)
  wait_until_managing || fail "$name manages no window: $(cat "$log")"
}

# What a compositor of the session's own wants: private runtime and home
# folders, settings in memory, and none of the caller's displays.
enter_compositor_environment() {
  export XDG_RUNTIME_DIR="$x_tmp/runtime" HOME="$x_tmp/home" GSETTINGS_BACKEND=memory
  mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY
}

# A headless Wayland compositor with its XWayland, which it starts on a free
# display of its own: weston, mutter or kwin. The compositor's own window
# manager frames the X11 windows.
start_xwayland_session() {
  local name=$1 size=${2:-1600x1000} log="$x_tmp/$1.log"
  enter_compositor_environment
  # mutter's and kwin's logs never name their XWayland's display: a command
  # each starts is told it, and stays until the session stops it.
  local tell_display='printf "%s\n" "$$" "$DISPLAY" "$XAUTHORITY" >"$0"; exec sleep infinity'
  case "$name" in
    weston)
      weston --backend=headless-backend.so --use-pixman --xwayland --socket=wayland-velmora \
        --width="${size%x*}" --height="${size#*x}" --idle-time=0 --debug >"$log" 2>&1 & ;;
    mutter)
      start_session_bus
      mutter --headless --wayland --virtual-monitor "$size" --wayland-display=wayland-velmora \
        --sm-disable -- sh -c "$tell_display" "$x_tmp/xwayland" >"$log" 2>&1 & ;;
    kwin)
      # A copy: the installed one carries a file capability that a
      # container may not grant, and then does not start at all.
      start_session_bus
      cp /usr/bin/kwin_wayland "$x_tmp/kwin_wayland"
      "$x_tmp/kwin_wayland" --virtual --xwayland --width "${size%x*}" --height "${size#*x}" \
        --socket wayland-velmora "sh -c '$tell_display' '$x_tmp/xwayland'" >"$log" 2>&1 & ;;
    *) fail "no compositor named $name" ;;
  esac
  x_pids+=($!)
  export WAYLAND_DISPLAY=wayland-velmora
  if [ "$name" = weston ]; then
    local number
    wait_for 200 sh -c "grep -oE 'display :?[0-9]+' '$log' | head -1 | grep -oE '[0-9]+\$' >'$x_tmp/display.number'" \
      || fail "$name started no XWayland: $(cat "$log")"
    number=$(cat "$x_tmp/display.number")
    export DISPLAY=":$number"
  else
    wait_for 200 sh -c "[ \$(wc -l <'$x_tmp/xwayland') = 3 ]" || fail "$name started no XWayland: $(cat "$log")"
    local keeper
    { read -r keeper && read -r DISPLAY && read -r XAUTHORITY; } <"$x_tmp/xwayland"
    x_pids+=("$keeper")
    export DISPLAY
    if [ -n "$XAUTHORITY" ]; then export XAUTHORITY; else unset XAUTHORITY; fi
  fi
  wait_until_managing || fail "$name's XWayland manages no window: $(cat "$log")"
}

# A headless Wayland compositor without XWayland, for a program that speaks
# Wayland itself: weston (its debug protocol on, for its scene graph),
# mutter or kwin (kwin's scripts' messages in its log). WAYLAND_DISPLAY names
# it once its socket is there.
start_wayland_session() {
  local name=$1 size=${2:-1600x1000} log="$x_tmp/$1.log"
  enter_compositor_environment
  case "$name" in
    weston)
      weston --backend=headless-backend.so --use-pixman --socket=wayland-velmora \
        --width="${size%x*}" --height="${size#*x}" --idle-time=0 --debug >"$log" 2>&1 & ;;
    mutter)
      start_session_bus
      mutter --headless --wayland --no-x11 --virtual-monitor "$size" \
        --wayland-display=wayland-velmora --sm-disable >"$log" 2>&1 & ;;
    kwin)
      start_session_bus
      cp /usr/bin/kwin_wayland "$x_tmp/kwin_wayland"  # without its file capability, as above
      QT_LOGGING_RULES=kwin_scripting.debug=true "$x_tmp/kwin_wayland" --virtual \
        --width "${size%x*}" --height "${size#*x}" --socket wayland-velmora >"$log" 2>&1 & ;;
    *) fail "no compositor named $name" ;;
  esac
  x_pids+=($!)
  wait_for 200 test -S "$XDG_RUNTIME_DIR/wayland-velmora" || fail "$name made no socket: $(cat "$log")"
  export WAYLAND_DISPLAY=wayland-velmora
}

# Waits until the window manager manages windows: it has put a window of our
# own into its normal state (ICCCM's WM_STATE). Announcing itself on the root
# window comes earlier, and a window mapped while it starts can stay
# unmanaged for good; so each probe gets a second, then a new one is made.
wait_until_managing() {
  wait_for 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || return 1
  local attempt
  for attempt in $(seq 20); do
    probe_is_managed && return 0
  done
  return 1
}

probe_is_managed() {
  xmessage -title wm-probe -geometry 40x20+0+0 probe >"$x_tmp/probe.log" 2>&1 &
  local probe=$! id managed=1
  for _ in $(seq 10); do
    for id in $(xdotool search --name '^wm-probe$' 2>/dev/null); do
      xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Normal' && managed=0
    done
    [ $managed -eq 0 ] && break
    sleep 0.1
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  # The next window must not be mistaken for the probe, nor meet it.
  wait_for 20 sh -c '! xdotool search --name "^wm-probe$"' || true
  return $managed
}

# The id of the program's window once it is mapped: of process $1, or of
# any process when $1 is empty (a program started under strace); waits up to
# $2 tenths of a second (10 s).
window_of() {
  local pid=${1:-} id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible ${pid:+--pid "$pid"} --name 'Velmora' 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Activates window $1 and waits until it has the keyboard's focus, so that
# keys sent next reach it.
focus_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  wait_for 100 sh -c "[ \"\$(xdotool getwindowfocus)\" = $1 ]"
}

# Clicks the calculate button at ($1, $2) with the focus in the list, and
# waits until the click has reached the program. A window manager's
# click-to-focus grab holds the pointer's events, not the keyboard's, so keys
# sent right after a click can arrive before it: the click has arrived once
# no grab holds the pointer (for up to $3 seconds, 10, where clicks are
# queued) and the field after the list is no longer blank. Prints that
# field's text; the focus is in the list again.
calculate_at() {
  xdotool mousemove "$1" "$2" click 1
  "$(dirname "${BASH_SOURCE[0]}")/pointer-settled" "${3:-10}" || return 1
  local text
  for _ in $(seq 20); do
    text=$(copy_with Tab ctrl+c shift+Tab) || return 1
    [ "$text" != " " ] && { printf '%s' "$text"; return 0; }
  done
  return 1
}

# A window's client area on the screen: "x y width height".
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# Presses the keys that copy something in the focused window, and prints
# what reached the clipboard (it is emptied first, so a slow copy is waited
# for and an old one is not mistaken for it).
copy_with() {
  local sentinel="(nothing copied)" text
  # xclip stays to serve the text until another client takes the
  # clipboard; its output must not hold the caller's $(...) open.
  printf '%s' "$sentinel" | xclip -i -selection clipboard >/dev/null 2>&1
  xdotool key --clearmodifiers "$@"
  for _ in $(seq 100); do
    text=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$text" != "$sentinel" ] && { printf '%s' "$text"; return 0; }
    sleep 0.1
  done
  return 1
}

# What the window's description says, through the scripts' reader of it
# (window_layout.py): described control SpeedButton1 -> "326 8 25 25".
described() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/window_layout.py" \
    "$(dirname "${BASH_SOURCE[0]}")/../../window/Velmora.layout" "$@"
}

# The middle of control $1 on the screen, the client area's corner at $2 $3:
# "x y".
control_middle() {
  local left top width height
  read -r left top width height < <(described control "$1") || return 1
  echo "$(($2 + left + width / 2)) $(($3 + top + height / 2))"
}
