"""Whether the window answers the window manager's _NET_WM_PING within
SECONDS: its event loop runs. Usage: wm-ping.py WINDOW_ID [SECONDS]
"""
import select
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

WINDOW = int(sys.argv[1], 0)
SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 2.0
screen = display.Display()
root = screen.screen().root
# Qt answers to the root window for those that take its structure events.
root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
protocols, ping = screen.intern_atom("WM_PROTOCOLS"), screen.intern_atom("_NET_WM_PING")
window = screen.create_resource_object("window", WINDOW)
stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
window.send_event(event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [ping, stamp, WINDOW, 0, 0])), event_mask=0)
screen.flush()
end = time.monotonic() + SECONDS
while time.monotonic() < end:
    if not screen.pending_events():
        select.select([screen], [], [], max(0.0, end - time.monotonic()))
    while screen.pending_events():
        answer = screen.next_event()
        if (answer.type == X.ClientMessage and answer.client_type == protocols
                and answer.data[1][0] == ping and answer.data[1][1] == stamp):
            sys.exit(0)
sys.exit(f"FAIL: window {WINDOW:#x} did not answer _NET_WM_PING in {SECONDS} s")
