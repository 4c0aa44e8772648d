"""A headless Wayland compositor's own ways to close a window, as a person
would close it there, through its session bus:

  wayland-desktop.py kwin-close PID FOLDER  loads a kwin script (written in
                                            FOLDER) that prints "shown X Y W H",
                                            the surface of process PID's
                                            window (without kwin's own frame),
                                            and closes that window as its
                                            title bar's button does
  wayland-desktop.py mutter-close           presses Alt+F4 on mutter's own
                                            keyboard (its remote desktop),
                                            which closes the focused window
"""
import os
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(service, path, interface, method, signature=None, args=None, seconds=10.0):
    """Calls a method, waiting for the service to come on the bus."""
    end = time.monotonic() + seconds
    while True:
        try:
            reply = bus.call_sync(service, path, interface, method,
                                  GLib.Variant(signature, args) if signature else None,
                                  None, Gio.DBusCallFlags.NONE, 5000, None)
            return reply.unpack() if reply else ()
        except GLib.Error as e:
            if "ServiceUnknown" not in str(e) or time.monotonic() > end:
                raise
            time.sleep(0.1)


# kwin 5 names its windows clients; 6 names them windows.
KWIN_SCRIPT = """
function closeIt(w) {
  if (w.pid !== %d) return;
  const f = w.bufferGeometry;
  print("shown " + f.x + " " + f.y + " " + f.width + " " + f.height);
  w.closeWindow();
}
(workspace.windowList ? workspace.windowList() : workspace.clientList()).forEach(closeIt);
(workspace.windowAdded || workspace.clientAdded).connect(closeIt);
"""


def kwin_close(pid, folder):
    path = os.path.join(folder, "close.js")
    with open(path, "w") as script:
        script.write(KWIN_SCRIPT % pid)
    call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript", "(ss)",
         (path, "velmora-close"))
    call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "start")


ALT, F4 = 0xFFE9, 0xFFC1  # keysyms


def mutter_close():
    service, interface = "org.gnome.Mutter.RemoteDesktop", "org.gnome.Mutter.RemoteDesktop"
    (session,) = call(service, "/org/gnome/Mutter/RemoteDesktop", interface, "CreateSession")
    session_interface = interface + ".Session"
    call(service, session, session_interface, "Start")
    for keysym, pressed in [(ALT, True), (F4, True), (F4, False), (ALT, False)]:
        call(service, session, session_interface, "NotifyKeyboardKeysym", "(ub)", (keysym, pressed))
    call(service, session, session_interface, "Stop")


if sys.argv[1] == "kwin-close":
    kwin_close(int(sys.argv[2]), sys.argv[3])
elif sys.argv[1] == "mutter-close":
    mutter_close()
else:
    sys.exit(f"wayland-desktop.py: no command {sys.argv[1]!r}")
