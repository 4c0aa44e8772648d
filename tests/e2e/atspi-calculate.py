"""A count computed through AT-SPI alone, for a desktop that gives no pointer
or keyboard to drive (a headless Wayland compositor): the window shows, the
list's items choose another count and then the opening one again (the fields go blank),
the button's Press computes, and the total is read back.
Usage: atspi-calculate.py PROCESS_ID
"""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_tree import application, text_of, walk  # noqa: E402
from atspi_tree import wait_until as wait_briefly  # noqa: E402
import window_layout  # noqa: E402

PID = int(sys.argv[1])
LAYOUT = window_layout.read()
TOTAL = next(f.name for f in LAYOUT.fields() if f.shows == "Total")
BUTTON = LAYOUT.control("SpeedButton1").hint


# A headless compositor's session may be slow to answer.
def wait_until(condition):
    return wait_briefly(condition, 10.0)


def only(nodes, what):
    if len(nodes) != 1:
        sys.exit(f"FAIL: {len(nodes)} {what}")
    return nodes[0]


if not wait_until(lambda: application(PID) is not None):
    sys.exit(f"FAIL: the program {PID} is not on the accessibility bus")
frame = only([w for w in application(PID) if w is not None and w.getRole() == pyatspi.ROLE_FRAME],
             "windows")
if not wait_until(lambda: frame.getState().contains(pyatspi.STATE_SHOWING)):
    sys.exit("FAIL: the window does not show")
nodes = list(walk(frame))
combo = only([n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX], "lists")
button = only([n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == BUTTON],
              "calculate buttons")
total = only([n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT and n.name == TOTAL], "totals")
items = {item.name: item for item in combo}

for count in [min(items, key=int), LAYOUT.selected[1]]:
    items[count].queryAction().doAction(0)
    if not wait_until(lambda: text_of(combo) == count and text_of(total) == ""):
        sys.exit(f"FAIL: choosing {count}: the list says {text_of(combo)!r}, "
                 f"the total {text_of(total)!r}")
button.queryAction().doAction(0)
if not wait_until(lambda: text_of(total) != ""):
    sys.exit("FAIL: Press computed nothing")
print(text_of(total))
