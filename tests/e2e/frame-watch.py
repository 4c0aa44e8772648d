#!/usr/bin/python3
"""What a window does on the screen, seen from the root window, as a person
would see it: where its frame is when it first shows and where it ends, and
whether every pixel of its client area is painted.

  frame-watch.py watch LOG         logs every top-level window's creation,
                                   map, move and resize until stopped; its
                                   first line is "ready"
  frame-watch.py report LOG CLIENT the client's visible frame when it and its
                                   frame first both show, at the end, and how often
                                   frame or client changed after the first:
                                   "first X Y W H CW CH", "final ...",
                                   "changes N"
  frame-watch.py painted CLIENT FACE_X FACE_Y EXTENT_W EXTENT_H
                                   every client pixel right of or below the
                                   controls' extent has the face color, read
                                   at (FACE_X, FACE_Y) among the controls
  frame-watch.py maximise CLIENT   asks the window manager to maximise it
  frame-watch.py plain X Y W H      a plain X client's window, named "plain":
                                   made at that place and size, mapped, and
                                   kept until stopped
  frame-watch.py tooltip LOG SINCE the seconds from SINCE (time.time()) to the
                                   first map of a window that bypasses the
                                   window manager
"""
import sys
import time

from Xlib import X, display, error, protocol


def watch(log_path):
    d = display.Display()
    # A window may be gone before it is followed.
    d.set_error_handler(lambda *_: None)
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    with open(log_path, "w", buffering=1) as log:
        log.write("ready\n")
        while True:
            try:
                e = d.next_event()
            except error.ConnectionClosedError:
                return  # the server has ended
            now = time.time()
            if e.type == X.CreateNotify:
                # Follow the window itself too: its size inside a frame.
                e.window.change_attributes(event_mask=X.StructureNotifyMask)
                log.write(f"{now} create {e.window.id} {e.x} {e.y} {e.width} {e.height} "
                          f"{e.border_width} {int(e.override)}\n")
                try:
                    # Mapped before it was followed, its own map went
                    # unseen; asked first, so that the geometry is no older.
                    mapped = e.window.get_attributes().map_state != X.IsUnmapped
                    g = e.window.get_geometry()
                    log.write(f"{now} configure {e.window.id} {e.window.id} {g.x} {g.y} "
                              f"{g.width} {g.height} {g.border_width}\n")
                    if mapped:
                        log.write(f"{now} map {e.window.id}\n")
                except Exception:
                    pass
            elif e.type == X.ConfigureNotify:
                log.write(f"{now} configure {e.event.id} {e.window.id} {e.x} {e.y} "
                          f"{e.width} {e.height} {e.border_width}\n")
            elif e.type == X.MapNotify:
                log.write(f"{now} map {e.window.id}\n")
            elif e.type == X.UnmapNotify:
                log.write(f"{now} unmap {e.window.id}\n")
            elif e.type == X.ReparentNotify:
                log.write(f"{now} reparent {e.window.id} {e.parent.id}\n")


def top_level_of(d, window_id):
    """The root window's child that holds the window: its frame, or itself."""
    root = d.screen().root.id
    window = d.create_resource_object("window", window_id)
    while True:
        parent = window.query_tree().parent
        if parent.id == root:
            return window.id
        window = parent


def invisible_border(d, client, frame):
    """What of the frame window a person cannot see (the shadows of mutter
    and marco): the frame window's edges beyond _NET_FRAME_EXTENTS, the
    visible frame the window manager tells; left, top, right, bottom."""
    if frame == client:
        return (0, 0, 0, 0)
    window = d.create_resource_object("window", client)
    extents = window.get_full_property(d.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    if extents is None or len(extents.value) != 4:
        return (0, 0, 0, 0)
    left, right, top, bottom = extents.value
    g = window.get_geometry()
    frame_window = d.create_resource_object("window", frame)
    at = frame_window.translate_coords(window, 0, 0)  # the client's corner in the frame
    f = frame_window.get_geometry()
    inset = (at.x - left, at.y - top, f.width - g.width - at.x - right,
             f.height - g.height - at.y - bottom)
    return inset if min(inset) >= 0 else (0, 0, 0, 0)


def report(log_path, client):
    d = display.Display()
    root = d.screen().root.id
    frame = top_level_of(d, client)
    left, top, right, bottom = invisible_border(d, client, frame)
    geometry = {}  # frame: x y w h on the root, border width
    size = None  # the client's
    mapped = set()
    first = None
    changes = 0
    for line in open(log_path):
        words = line.split()
        if len(words) < 3:
            continue
        kind, window = words[1], int(words[2])
        before = (geometry.get(frame), size)
        if kind == "create" and window == frame:
            x, y, w, h, bw = map(int, words[3:8])
            geometry[frame] = (x + left, y + top, w + 2 * bw - left - right,
                               h + 2 * bw - top - bottom)
        elif kind == "configure":
            on, x, y, w, h, bw = int(words[2]), *map(int, words[4:9])
            window = int(words[3])
            if window == frame and (on == root or frame == client):
                geometry[frame] = (x + left, y + top, w + 2 * bw - left - right,
                                   h + 2 * bw - top - bottom)
            if window == client:
                size = (w, h)
        elif kind == "map":
            mapped.add(window)
        elif kind == "unmap":
            mapped.discard(window)
        state = (geometry.get(frame), size)
        # A frame smaller than its client shows none of it yet (kwin maps
        # its frame at 1 x 1 before it sizes it).
        if (first is None and {frame, client} <= mapped and state[0] and state[1]
                and state[0][2] >= state[1][0] and state[0][3] >= state[1][1]):
            first = state
        elif first is not None and state != before:
            changes += 1
    final = (geometry.get(frame), size)
    if first is None:
        sys.exit("the window never showed")
    for name, (g, s) in (("first", first), ("final", final)):
        print(name, *g, *s)
    print("changes", changes)


def painted(client, face_x, face_y, extent_w, extent_h):
    d = display.Display()
    window = d.create_resource_object("window", client)
    g = window.get_geometry()
    image = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    depth_bytes = len(data) // (g.width * g.height)

    def pixel(x, y):
        at = (y * g.width + x) * depth_bytes
        return data[at : at + 3]

    face = pixel(face_x, face_y)
    bad = [(x, y) for y in range(g.height) for x in range(g.width)
           if (x >= extent_w or y >= extent_h) and pixel(x, y) != face]
    if bad:
        x, y = bad[0]
        sys.exit(f"{len(bad)} of the {g.width} x {g.height} client's pixels beyond the controls "
                 f"are not the face (#{face[::-1].hex()}): the first at ({x}, {y}), "
                 f"#{pixel(x, y)[::-1].hex()}")
    print("painted", g.width, g.height)


def maximise(client):
    d = display.Display()
    window = d.create_resource_object("window", client)
    state = d.intern_atom("_NET_WM_STATE")
    add = 1
    both = [d.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ"), d.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT")]
    message = protocol.event.ClientMessage(window=window, client_type=state,
                                           data=(32, [add, *both, 1, 0]))
    d.screen().root.send_event(message, event_mask=X.SubstructureRedirectMask |
                               X.SubstructureNotifyMask)
    d.flush()


def plain(x, y, width, height):
    d = display.Display()
    window = d.screen().root.create_window(x, y, width, height, 0, X.CopyFromParent,
                                           background_pixel=d.screen().white_pixel)
    window.set_wm_name("plain")
    window.set_wm_normal_hints(flags=1 | 2, x=x, y=y, width=width, height=height)  # US*
    window.map()
    d.flush()
    while True:
        d.next_event()


def tooltip(log_path, since):
    bypassing = set()
    for line in open(log_path):
        words = line.split()
        if len(words) < 3:
            continue
        if words[1] == "create" and words[-1] == "1":
            bypassing.add(words[2])
        elif words[1] == "map" and words[2] in bypassing and float(words[0]) >= since:
            print(f"{float(words[0]) - since:.3f}")
            return
    sys.exit("no tool-tip showed")


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "watch":
        watch(args[0])
    elif command == "report":
        report(args[0], int(args[1], 0))
    elif command == "painted":
        painted(int(args[0], 0), *map(int, args[1:5]))
    elif command == "maximise":
        maximise(int(args[0], 0))
    elif command == "plain":
        plain(*map(int, args[0:4]))
    elif command == "tooltip":
        tooltip(args[0], float(args[1]))
    else:
        sys.exit(f"unknown command {command}")
