"""Where assistive technology is told the window's parts are, against where
the screen shows them, at the scale the program runs at: the window's
extents are its client area's on the X server, every part shown lies inside
it with its text, only the closed list's items are hidden, and a click at
the middle of the calculate button's extents, sent as a person's through
XTest, calculates.

Usage: atspi-extents.py PROCESS_ID FEE_TABLE CLIENT_X CLIENT_Y WIDTH HEIGHT
(the client area on the screen in device pixels, as the X server tells it)
"""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fee_table  # noqa: E402
import window_layout  # noqa: E402
from atspi_tree import application, text_of, walk, wait_until  # noqa: E402

PID = int(sys.argv[1])
TABLE = fee_table.read(sys.argv[2])
CLIENT = tuple(int(v) for v in sys.argv[3:7])
FIRST = min(TABLE)
TOTAL = next(f.name for f in window_layout.read().fields() if f.shows == "Total")
failures = []


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def inside(inner, outer, slack=0):
    """Whether inner lies in outer, or within slack pixels of it."""
    return (outer[0] - slack <= inner[0] and outer[1] - slack <= inner[1]
            and inner[0] + inner[2] <= outer[0] + outer[2] + slack
            and inner[1] + inner[3] <= outer[1] + outer[3] + slack)


if not wait_until(lambda: application(PID) is not None, 10):
    sys.exit(f"FAIL: the program {PID} is not on the accessibility bus")
frame = [w for w in application(PID) if w is not None and w.getRole() == pyatspi.ROLE_FRAME][0]
if extents(frame) != CLIENT:
    failures.append(f"the window is told at {extents(frame)}, the screen shows it at {CLIENT}")
button = total = first = None
for node in walk(frame):
    if node is frame:
        continue
    role, states = node.getRole(), node.getState()
    if role == pyatspi.ROLE_MENU_ITEM:
        first = node if node.name == str(FIRST) else first
        continue  # the closed list's items are hidden
    if not states.contains(pyatspi.STATE_SHOWING):
        failures.append(f"a hidden {node.getRoleName()} {node.name!r} is in the tree")
        continue
    if not inside(extents(node), CLIENT):
        failures.append(f"{node.getRoleName()} {node.name!r} at {extents(node)}: outside the window")
    try:
        text = node.queryText()
    except NotImplementedError:
        text = None
    if text is not None and text.characterCount:
        shown = text.getRangeExtents(0, text.characterCount, pyatspi.DESKTOP_COORDS)
        # A scaled font's advances round to whole pixels: a pixel's slack.
        if not inside(tuple(shown), extents(node), 1):
            failures.append(f"the text of {node.name!r} at {tuple(shown)}, outside its {extents(node)}")
    if role == pyatspi.ROLE_PUSH_BUTTON:
        button = node
    if node.name == TOTAL and role == pyatspi.ROLE_TEXT:
        total = node

if button is None or total is None or first is None:
    failures.append(f"no button, total field or item {FIRST}")
else:
    first.queryAction().doAction(0)
    if not wait_until(lambda: text_of(total) == ""):
        failures.append(f"choosing {FIRST}: the total reads {text_of(total)!r}")
    x, y, w, h = extents(button)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
    if not wait_until(lambda: text_of(total) == TABLE[FIRST]["Total"]):
        failures.append(f"a click at the middle of the button's {(x, y, w, h)} left the total "
                        f"{text_of(total)!r}")
print(f"extents: the window at {extents(frame)}, the button at "
      f"{extents(button) if button else None}")
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
