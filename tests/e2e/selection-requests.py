#!/usr/bin/python3
"""Asks the owner of PRIMARY for it as another X client would, malformed
requests first, each a row: what the requestor's list property holds, and
whether the owner must refuse (a SelectionNotify without a property) or
answer. A sound request for the text comes after each malformed one, so a
request that broke the owner shows at once. Then a list that other clients
write while the owner reads it. Prints one line per failed row;
the exit status is the result."""
import multiprocessing
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

PATIENCE = 5  # seconds for each answer

conn = display.Display()
root = conn.screen().root
window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)


def atom(name):
    return conn.intern_atom(name)


MULTIPLE, ATOM_PAIR, INCR = atom("MULTIPLE"), atom("ATOM_PAIR"), atom("INCR")
UTF8, TARGETS, LIST, TEXT = atom("UTF8_STRING"), atom("TARGETS"), atom("VELMORA_LIST"), atom("VELMORA_TEXT")


def wait_for_owner():
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        owner = conn.get_selection_owner(Xatom.PRIMARY)
        if owner != X.NONE:
            return owner
        time.sleep(0.05)
    sys.exit("nobody owns PRIMARY")


def answer(target, prop, requestor=window):
    """Asks for PRIMARY as `target` into `prop` of `requestor`; the SelectionNotify's property, or
    None for none in time."""
    requestor.convert_selection(Xatom.PRIMARY, target, prop, X.CurrentTime)
    conn.flush()
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        while conn.pending_events():
            e = conn.next_event()
            if e.type == X.SelectionNotify:
                return e.property
        time.sleep(0.01)
    return None


def text_answered():
    got = answer(UTF8, TEXT)
    if got != TEXT:
        return None
    reply = window.get_full_property(TEXT, X.AnyPropertyType)
    return reply.value if reply else None


def put_list(kind, fmt, values):
    """In pieces that each fit a request without BIG-REQUESTS."""
    piece = 10000
    window.change_property(LIST, kind, fmt, values[:piece])
    for start in range(piece, len(values), piece):
        window.change_property(LIST, kind, fmt, values[start:start + piece], X.PropModeAppend)
    conn.sync()


owner = wait_for_owner()
expected = text_answered()
if not expected:
    sys.exit("the owner does not answer a sound request for its text")

# (what, the list's type, format and values or None for no list, the target, refused)
rows = [
    ("an odd number of atoms", ATOM_PAIR, 32, [UTF8, TEXT] * 31 + [UTF8], MULTIPLE, True),
    ("one atom", ATOM_PAIR, 32, [UTF8], MULTIPLE, True),
    ("a huge list", ATOM_PAIR, 32, [UTF8, TEXT] * 50000, MULTIPLE, True),
    ("a list of bytes", ATOM_PAIR, 8, b"\x01\x02\x03\x04\x05\x06\x07\x08", MULTIPLE, True),
    ("a list of 16-bit items", ATOM_PAIR, 16, [1, 2, 3, 4], MULTIPLE, True),
    ("a list typed INCR", INCR, 32, [UTF8, TEXT], MULTIPLE, True),
    ("a list typed STRING", Xatom.STRING, 32, [UTF8, TEXT], MULTIPLE, True),
    ("an empty list", ATOM_PAIR, 32, [], MULTIPLE, True),
    ("no list at all", None, 0, None, MULTIPLE, True),
    ("INCR asked for in the list", ATOM_PAIR, 32, [INCR, TEXT], MULTIPLE, True),
    ("MULTIPLE inside MULTIPLE", ATOM_PAIR, 32, [MULTIPLE, LIST], MULTIPLE, True),
    ("INCR asked for", None, 0, None, INCR, True),
    ("a sound list", ATOM_PAIR, 32, [UTF8, TEXT, TARGETS, atom("VELMORA_TARGETS")], MULTIPLE, False),
    ("a sound list typed ATOM", Xatom.ATOM, 32, [UTF8, TEXT], MULTIPLE, False),
]

failed = 0
for what, kind, fmt, values, target, refused in rows:
    window.delete_property(LIST)
    window.delete_property(TEXT)
    if values is not None:
        put_list(kind, fmt, values)
    got = answer(target, LIST)
    if got is None:
        print(f"{what}: no answer in {PATIENCE} s")
        failed += 1
    elif refused and got != X.NONE:
        print(f"{what}: answered, not refused")
        failed += 1
    elif not refused and got != LIST:
        print(f"{what}: refused")
        failed += 1
    elif not refused:
        text = window.get_full_property(TEXT, X.AnyPropertyType)
        if not text or text.value != expected:
            print(f"{what}: the text {text.value if text else None!r}, not {expected!r}")
            failed += 1
    if text_answered() != expected:
        print(f"after {what}: no sound answer any more")
        sys.exit(1)

# A target the owner cannot give: its pair's property is None in the list
# written back (ICCCM 2.6.2), the others' are converted.
NO_SUCH, SECOND = atom("VELMORA_NO_SUCH_TARGET"), atom("VELMORA_SECOND")
window.delete_property(SECOND)
put_list(ATOM_PAIR, 32, [NO_SUCH, TEXT, UTF8, SECOND])
if answer(MULTIPLE, LIST) != LIST:
    print("a list with a target the owner cannot give: refused")
    failed += 1
else:
    back = window.get_full_property(LIST, X.AnyPropertyType)
    second = window.get_full_property(SECOND, X.AnyPropertyType)
    if not back or list(back.value) != [NO_SUCH, X.NONE, UTF8, SECOND]:
        print(f"a list with a target the owner cannot give: the list back is {back.value if back else None!r}")
        failed += 1
    if not second or second.value != expected:
        print(f"a list with a target the owner cannot give: the text {second.value if second else None!r}")
        failed += 1


def flip(window_id, value):
    """Another client that writes the list again and again, as fast as it can."""
    other = display.Display()
    target = other.create_resource_object("window", window_id)
    while True:
        for _ in range(100):
            target.change_property(LIST, ATOM_PAIR, 32, value)
        other.sync()


# While other clients write the list, two as 64 atoms and one as 63 (a sound
# list and one the owner must refuse), each request is answered or refused
# as one list or the other, never read twice: under the sanitizers a second
# read of the other length writes past a buffer. The requestor is a window
# of its own, whose property changes this client does not hear of.
SOUND = [UTF8, TEXT] * 32
racing = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
flippers = [multiprocessing.Process(target=flip, args=(racing.id, value), daemon=True)
            for value in (SOUND, SOUND[:-1], SOUND)]
for flipper in flippers:
    flipper.start()
try:
    deadline = time.monotonic() + 6
    while time.monotonic() < deadline:
        if answer(MULTIPLE, LIST, racing) is None:
            print(f"a list that others write: no answer in {PATIENCE} s")
            sys.exit(1)
finally:
    for flipper in flippers:
        flipper.kill()
        flipper.join()
if text_answered() != expected:
    print("after a list that others write: no sound answer any more")
    failed += 1

# A request no server makes, sent by a client: no requestor to answer.
fake = event.SelectionRequest(time=X.CurrentTime, owner=owner, requestor=0, selection=Xatom.PRIMARY,
                              target=MULTIPLE, property=LIST)
conn.send_event(owner, fake)
conn.sync()
if text_answered() != expected:
    print("after a request without a requestor: no sound answer any more")
    failed += 1
sys.exit(1 if failed else 0)
