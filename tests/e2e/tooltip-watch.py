#!/usr/bin/python3
"""A window's tool-tip as a person sees it, watched from outside: from the
pointer's coming onto a rectangle of the client area, how long until a
tool-tip window shows (an override-redirect window of the tool-tip type is
mapped), and how long it stays up before it is unmapped. Every time is the X
server's: the pointer's from its own event, a map's and an unmap's from a
property change of ours made the moment the event arrives.

Usage: tooltip-watch.py CLIENT X Y WIDTH HEIGHT
Prints "ready" once it listens, then "shown MS" (the pointer's coming to the
map) and "hidden MS" (the map to the unmap). Fails when the pointer does not
come within 20 s, no tool-tip shows within 5 s of it, or the tool-tip stays
up for more than 30 s.
"""
import select
import sys
import time

from Xlib import X, Xatom, display
from Xlib.ext import ge, xinput

POINTER_WITHIN, SHOW_WITHIN, HIDE_WITHIN = 20, 5, 30


class Watch:
    def __init__(self, client_id, rect):
        self.d = display.Display()
        self.d.set_error_handler(lambda *_: None)  # a window may be gone before it is asked
        root = self.d.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        # The pointer's motion in XInput 2's form: the server gives a window's
        # events in no other form once its program (Qt) takes that one.
        self.d.xinput_query_version()
        self.client = self.d.create_resource_object("window", client_id)
        self.client.xinput_select_events([(xinput.AllMasterDevices, xinput.MotionMask)])
        self.xinput = self.d.query_extension(xinput.extname).major_opcode
        # An unmapped window of ours whose property changes stamp the server's time.
        self.clock = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, X.InputOnly,
                                        X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.stamp_atom = self.d.intern_atom("VELMORA_STAMP")
        self.window_type = self.d.intern_atom("_NET_WM_WINDOW_TYPE")
        self.tooltip_type = self.d.intern_atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
        self.rect = rect
        self.later = []  # events that came while the server's time was asked
        self.d.sync()

    def next_event(self, deadline, failure):
        """The next event, or the failure said at the deadline (monotonic)."""
        if self.later:
            return self.later.pop(0)
        while not self.d.pending_events():
            left = deadline - time.monotonic()
            if left <= 0:
                sys.exit(failure)
            select.select([self.d.fileno()], [], [], left)
        return self.d.next_event()

    def on_rect(self, e):
        if not (e.type == ge.GenericEventCode and e.extension == self.xinput
                and e.evtype == xinput.Motion and e.data.event.id == self.client.id):
            return False
        x, y, w, h = self.rect
        return x <= e.data.event_x < x + w and y <= e.data.event_y < y + h

    def is_tooltip(self, window):
        types = window.get_full_property(self.window_type, Xatom.ATOM)
        return types is not None and self.tooltip_type in types.value

    def server_time(self):
        """The server's time now: that of a property change of ours. What
        comes meanwhile is kept for later."""
        self.clock.change_property(self.stamp_atom, Xatom.INTEGER, 32, [0])
        self.d.flush()
        deadline = time.monotonic() + 5
        arrived = []
        while True:
            e = self.d.next_event() if self.d.pending_events() else None
            if e is None:
                left = deadline - time.monotonic()
                if left <= 0:
                    sys.exit("the server told no time")
                select.select([self.d.fileno()], [], [], left)
            elif e.type == X.PropertyNotify and e.window.id == self.clock.id:
                self.later += arrived
                return e.time
            else:
                arrived.append(e)

    def until(self, seconds, waiting_for, matches):
        """The first event within the seconds that matches."""
        deadline = time.monotonic() + seconds
        while True:
            e = self.next_event(deadline, f"no {waiting_for} within {seconds} s")
            if matches(e):
                return e


def main():
    client = int(sys.argv[1], 0)
    rect = tuple(map(int, sys.argv[2:6]))
    watch = Watch(client, rect)
    print("ready", flush=True)

    came = watch.until(POINTER_WITHIN, "pointer on the rectangle", watch.on_rect).data.time
    # Each window that bypasses the window manager is stamped as it maps,
    # before it is asked what it is.
    deadline = time.monotonic() + SHOW_WITHIN
    while True:
        e = watch.next_event(deadline, f"no tool-tip within {SHOW_WITHIN} s")
        if e.type != X.MapNotify or not e.override:
            continue
        shown = watch.server_time()
        if watch.is_tooltip(e.window):
            tip = e.window
            break
    print(f"shown {shown - came}", flush=True)

    def gone(e):
        return e.type in (X.UnmapNotify, X.DestroyNotify) and e.window.id == tip.id

    watch.until(HIDE_WITHIN, "hiding of the tool-tip", gone)
    print(f"hidden {watch.server_time() - shown}", flush=True)


if __name__ == "__main__":
    main()
