#!/usr/bin/python3
"""What another X client may send to or do with the program's window, as a
command: `ping WINDOW` (the window manager's _NET_WM_PING: exit 0 once the
program answers, 1 after 5 s without), `garbage WINDOW COUNT` (WM_PROTOCOLS
messages naming no protocol, which Qt warns of), `configure WINDOW WIDTH
HEIGHT` (ConfigureWindow, which the window manager gets and may grant),
`answers WINDOW` (the owner of PRIMARY, which must be there, answers a
request for its targets within 5 s; under a window manager, which takes the
answers to pings),
`hints WINDOW MIN_WIDTH MIN_HEIGHT` (WM_NORMAL_HINTS with that minimum size
and nothing else, written over the program's own)."""
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

PATIENCE = 5

conn = display.Display()
root = conn.screen().root
WM_PROTOCOLS, PING = conn.intern_atom("WM_PROTOCOLS"), conn.intern_atom("_NET_WM_PING")


def protocols_message(window, data):
    return event.ClientMessage(window=window, client_type=WM_PROTOCOLS, data=(32, data))


def ping(window):
    # Qt sends the answer to the root window for StructureNotify and
    # SubstructureRedirect: a window manager, which holds the second, takes it alone.
    root.change_attributes(event_mask=X.StructureNotifyMask)
    stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
    window.send_event(protocols_message(window, [PING, stamp, window.id, 0, 0]))
    conn.flush()
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        while conn.pending_events():
            e = conn.next_event()
            if (e.type == X.ClientMessage and e.client_type == WM_PROTOCOLS
                    and e.data[1][0] == PING and e.data[1][1] == stamp):
                return 0
        time.sleep(0.01)
    print(f"no answer to _NET_WM_PING in {PATIENCE} s", file=sys.stderr)
    return 1


def answers(window):
    if conn.get_selection_owner(Xatom.PRIMARY) == X.NONE:
        print("nobody owns PRIMARY", file=sys.stderr)
        return 1
    asking = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    into = conn.intern_atom("VELMORA_TARGETS")
    asking.convert_selection(Xatom.PRIMARY, conn.intern_atom("TARGETS"), into, X.CurrentTime)
    conn.flush()
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        while conn.pending_events():
            if conn.next_event().type == X.SelectionNotify:
                return 0
        time.sleep(0.01)
    print(f"no answer to a selection request in {PATIENCE} s", file=sys.stderr)
    return 1


def garbage(window, count):
    nonsense = conn.intern_atom("VELMORA_NO_PROTOCOL")
    for i in range(count):
        window.send_event(protocols_message(window, [nonsense, i, 0, 0, 0]))
    conn.sync()
    return 0


def configure(window, width, height):
    window.configure(width=width, height=height)
    conn.sync()
    return 0


def hints(window, width, height):
    # WM_SIZE_HINTS: flags (PMinSize), 4 obsolete fields, min, max, steps,
    # aspects, base, gravity.
    values = [1 << 4, 0, 0, 0, 0, width, height] + [0] * 11
    window.change_property(Xatom.WM_NORMAL_HINTS, Xatom.WM_SIZE_HINTS, 32, values)
    conn.sync()
    return 0


command, window = sys.argv[1], conn.create_resource_object("window", int(sys.argv[2], 0))
numbers = [int(word) for word in sys.argv[3:]]
commands = {"ping": ping, "answers": answers, "garbage": garbage, "configure": configure, "hints": hints}
sys.exit(commands[command](window, *numbers))
