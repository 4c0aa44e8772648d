"""The program's window as a screen reader reads and drives it through AT-SPI.

Reads the tree (roles, names, texts, relations), changes the count through
the list's item action and sees the fields blank, presses the button through
its action and reads the six texts, tries to write the total, reads the
states after each change (collapsed or expanded, focused, read-only,
selectable text, the selected item), and hears the focus move on Tab.
The window's facts expected are its description's, the texts the fee
table's, from its data file.

Usage: atspi-reader.py PROCESS_ID FEE_TABLE
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fee_table  # noqa: E402
import window_layout  # noqa: E402
from atspi_tree import application, text_of, walk, wait_until  # noqa: E402

PID = int(sys.argv[1])
TABLE = fee_table.read(sys.argv[2])
LAYOUT = window_layout.read()
OPENING, FIRST = int(LAYOUT.selected[1]), min(TABLE)
LIST = LAYOUT.focus[0]
# Each field's name and its column in the fee table.
COLUMN = {f.name: f.shows for f in LAYOUT.fields()}
TOTAL = next(f for f in LAYOUT.fields() if f.shows == "Total")
LAST_WRITTEN = max(LAYOUT.fields(), key=lambda f: f.write).name
HINT = LAYOUT.control("SpeedButton1").hint
BLANK_NOTE = window_layout.blank_field_note()
failures = []


def check(what, expected, actual):
    if expected != actual:
        failures.append(f"{what}: expected {expected!r}, got {actual!r}")


# Roles are compared as roles: the bridge's names for them differ between
# releases ("push button" on one, "button" on another).
def role(node):
    return node.getRole()


if not wait_until(lambda: application(PID) is not None, 10):
    sys.exit(f"FAIL: the program {PID} is not on the accessibility bus")
app = application(PID)
# The application by its title; no path of its program file is read out.
check("the application's name", "velmora", app.name)
check("the application's description", "", app.description)
frames = [w for w in app if w is not None and role(w) == pyatspi.ROLE_FRAME]
if len(frames) != 1:
    sys.exit(f"FAIL: windows {[(role(w), w.name) for w in app]}")
frame = frames[0]
check("window caption", LAYOUT.caption, frame.name)
controls = [n for n in walk(frame) if n is not frame]
by_name = {}
for node in controls:
    by_name.setdefault(node.name, []).append(node)


def one(name, node_role):
    """The one node of the name and role."""
    found = [n for n in by_name.get(name, []) if role(n) == node_role]
    if len(found) != 1:
        failures.append(f"{node_role} {name!r}: found {len(found)}")
        return None
    return found[0]


# The compact tree, printed for the record.
for node in controls:
    labels = [t.name for r in node.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    extra = f" labelled by {labels}" if labels else ""
    desc = f" ({node.description})" if node.description else ""
    if role(node) != pyatspi.ROLE_MENU_ITEM:
        print(f"  {role(node)} {node.name!r}{desc}{extra}")

# The list: named by its prompt, its text the selected count, its items.
combo = one(LIST.name, pyatspi.ROLE_COMBO_BOX)
if combo is not None:
    check("list text", str(OPENING), text_of(combo))
    check("list items", [str(n) for n in sorted(TABLE)], [c.name for c in combo])
    check("list item roles", {pyatspi.ROLE_MENU_ITEM}, {role(c) for c in combo})
    # The AT-SPI library caches nothing of a transient object: a screen
    # reader would ask the program for the focused item's every property
    # again and again.
    check("transient items", [], [c.name for c in combo if c.getState().contains(pyatspi.STATE_TRANSIENT)])
    selected = [c.name for c in combo if c.getState().contains(pyatspi.STATE_SELECTED)]
    check("selected item", [str(OPENING)], selected)
    check("list unit", LIST.unit, combo.description)
    action = combo.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "ShowMenu" not in names and "Press" not in names:
        failures.append(f"list actions: {names}")
    if not combo.getState().contains(pyatspi.STATE_EXPANDABLE):
        failures.append("the list is not expandable")

# The captions: labels with their texts.
heading = one(LAYOUT.control("Panel1").text, pyatspi.ROLE_HEADING)
check("what the window is for", LAYOUT.control("Panel1").text, frame.description)
for caption in {c.text for c in LAYOUT.controls
                if c.kind in ("TLabel", "TPanel") and c.text and c.name != "Panel1"}:
    nodes = [n for n in by_name.get(caption, []) if role(n) == pyatspi.ROLE_LABEL]
    if not nodes:
        failures.append(f"no label {caption!r}")
    elif text_of(nodes[0]) != caption:
        failures.append(f"label text {text_of(nodes[0])!r}")

# The fields: name, text, unit, the label they are labelled by.
FIELDS = {  # name: (unit, labelled by); the opening texts are those of the opening count
    f.name: (f.unit, LAYOUT.control(f.named_by).text if f.named_by else None)
    for f in LAYOUT.fields()
}
fields = {}
for name, (unit, label) in FIELDS.items():
    opening = TABLE[OPENING][COLUMN[name]]
    field = one(name, pyatspi.ROLE_TEXT)
    if field is None:
        continue
    fields[name] = field
    check(f"{name} text", opening, text_of(field))
    check(f"{name} unit", unit, field.description)
    labels = [t.name for r in field.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    # One label, the caption that names it, or none: a screen reader reads
    # the first label in place of the name.
    if labels != ([label] if label else []):
        failures.append(f"{name} labelled by {labels}")
    state = field.getState()
    if not state.contains(pyatspi.STATE_READ_ONLY) or state.contains(pyatspi.STATE_EDITABLE):
        failures.append(f"{name} is not read-only")
    # One attribute run covers the whole text, wherever it is asked.
    text = field.queryText()
    for offset in range(text.characterCount):
        _, start, end = text.getAttributeRun(offset, False)
        if not start <= offset < end:
            failures.append(f"{name}: attribute run {start}..{end} at {offset}")
            break

# What a reader reads after each part, by flows-to from the title: the
# window in the screen's order, each field between its caption and its
# unit; from a list item on as from the list.
def flows_to(node):
    targets = [r.getTarget(0) for r in node.getRelationSet()
               if r.getRelationType() == pyatspi.RELATION_FLOWS_TO]
    return targets[0] if targets else None


ORDER = window_layout.reading_order(LAYOUT)
READ = [window_layout.reader_name(LAYOUT, c) for c in ORDER]
read, node = [], heading
while node is not None and len(read) <= len(READ):
    read.append(node.name)
    node = flows_to(node)
check("read by flows-to", READ, read)
if combo is not None:
    after_list = ORDER[[c.name for c in ORDER].index(LIST.control) + 1]
    check("read after an item", window_layout.reader_name(LAYOUT, after_list),
          getattr(flows_to(combo[0]), "name", None))

button = one(HINT, pyatspi.ROLE_PUSH_BUTTON)
if button is not None:
    check("button description", HINT, button.description)
    action = button.queryAction()
    check("button action", "Press", action.getName(0))

# The total cannot be written, not even through AT-SPI.
total = fields.get(TOTAL.name)
if total is not None:
    try:
        written = total.queryEditableText().setTextContents("999.99")
    except NotImplementedError:
        written = False
    check("writing the total", False, bool(written))
    time.sleep(0.3)
    check("total after writing", TABLE[OPENING]["Total"], text_of(total))

# Choosing the first count through its item's action blanks the results,
# as a change by the user does: each field, whose screen shows a single
# blank, is read as empty, and says so after its unit. Press calculates
# for it.
if combo is not None and fields:
    item = [c for c in combo if c.name == str(FIRST)][0]
    item.queryAction().doAction(0)
    blank = lambda: all(text_of(f) == "" for f in fields.values())
    if not wait_until(blank):
        failures.append(f"choosing {FIRST}: " + repr({n: text_of(f) for n, f in fields.items()}))
    for name, field in fields.items():
        check(f"{name} blank, its description", f"{FIELDS[name][0]}, {BLANK_NOTE}",
              field.description)
    check("list text after choosing", str(FIRST), text_of(combo))
    if button is not None:
        button.queryAction().doAction(0)
        expected = {name: TABLE[FIRST][column] for name, column in COLUMN.items()}
        wait_until(lambda: text_of(fields[LAST_WRITTEN]) != "")
        check("after Press", expected, {n: text_of(f) for n, f in fields.items()})
        for name, field in fields.items():
            check(f"{name} filled, its description", FIELDS[name][0], field.description)

# The states a screen reader reads, after each change: the list collapsed
# or expanded and focused or not, the fields read-only with selectable
# text, the chosen item alone selected.
S = pyatspi


# KNOWN FAULT: the fields' text can be selected and copied, but they do not
# say so (no selectable-text state). The program sets Qt's selectableText
# state; Qt's AT-SPI bridge (6.4 and 6.8 alike) maps no such state to AT-SPI.
# Reported here, not failed, until a Qt that maps it; then this set is
# emptied.
KNOWN_FAULTS = {S.STATE_SELECTABLE_TEXT}
known = []


def expect_states(what, node, present=(), absent=()):
    if node is None:
        return
    needed = [s for s in present if s not in KNOWN_FAULTS]

    def holds():
        states = node.getState()
        return (all(states.contains(s) for s in needed)
                and not any(states.contains(s) for s in absent))
    if not wait_until(holds, 3):
        failures.append(f"{what}: {node.name!r} has {[str(s) for s in node.getState().getStates()]}"
                        f", needs {[str(s) for s in present]} without {[str(s) for s in absent]}")
    for state in set(present) & KNOWN_FAULTS:
        if not node.getState().contains(state):
            known.append(f"{what}: {node.name!r} lacks {state}")


def press(*names):
    subprocess.call(["xdotool", "key", "--clearmodifiers", *names])


if combo is not None and fields:
    item = {c.name: c for c in combo}
    total = fields[TOTAL.name]
    field_states = [(f, [S.STATE_READ_ONLY, S.STATE_SELECTABLE_TEXT, S.STATE_FOCUSABLE],
                     [S.STATE_EDITABLE, S.STATE_FOCUSED]) for f in fields.values()]
    collapsed = (combo, [S.STATE_COLLAPSED, S.STATE_EXPANDABLE, S.STATE_FOCUSED], [S.STATE_EXPANDED])
    chosen_five = [(item[str(FIRST)], [S.STATE_SELECTED], []),
                   (item[str(OPENING)], [], [S.STATE_SELECTED])]
    STEPS = [  # what changes, how, and the states after it
        ("after choosing 5", lambda: None, [collapsed, *field_states, *chosen_five]),
        ("the list opened", lambda: press("alt+Down"),
         [(combo, [S.STATE_EXPANDED], [S.STATE_COLLAPSED]), *chosen_five]),
        ("the list closed", lambda: press("Escape"), [collapsed, *chosen_five]),
        ("Tab to the total", lambda: press("Tab"),
         [(total, [S.STATE_FOCUSED, S.STATE_READ_ONLY, S.STATE_SELECTABLE_TEXT], []),
          (combo, [S.STATE_COLLAPSED], [S.STATE_FOCUSED])]),
        ("Shift+Tab back", lambda: press("shift+Tab"),
         [collapsed, (total, [], [S.STATE_FOCUSED]), *chosen_five]),
    ]
    for what, change, expected in STEPS:
        change()
        for node, present, absent in expected:
            expect_states(what, node, present, absent)

# Down in the list, then Tab, then the button's Press: the screen reader is
# told of the item after the first taking the attention, the total taking the focus,
# and a notification of the total; each action sends no more events than
# the controls that changed need (two for each field's text).
heard = []
events = {}  # action: the object events it sent
action = None


def on_event(event):
    events.setdefault(action, []).append(event.type)
    source = event.source
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard.append(("focus", source.name))
    elif event.type.startswith("object:state-changed:showing") and role(source) == pyatspi.ROLE_NOTIFICATION:
        heard.append(("notification", source.name))
    elif event.type.startswith("object:announcement"):  # Qt 6.8 on
        heard.append(("notification", event.any_data))


def act(name, do):
    global action
    action = name
    do()
    return False


def keys(*names):
    subprocess.call(["xdotool", "key", *names])


pyatspi.Registry.registerEventListener(on_event, "object")
GLib.timeout_add(300, act, "Down", lambda: keys("Down"))
GLib.timeout_add(1300, act, "Tab", lambda: keys("Tab"))
if button is not None:
    GLib.timeout_add(2300, act, "Press", lambda: button.queryAction().doAction(0))
GLib.timeout_add(3500, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
print("heard on Down, Tab and Press:", heard)
print("events:", {name: len(sent) for name, sent in events.items()})
for expected in [("focus", str(FIRST + 1)), ("focus", TOTAL.name),
                 ("notification", f"{TOTAL.name} {TABLE[FIRST + 1]['Total']} {TOTAL.unit}")]:
    if expected not in heard:
        failures.append(f"on Down, Tab and Press: no {expected} in {heard}")
# Down blanks the fields (two events each) and moves the attention to the
# item (three); Press writes the fields, moves the caret and the selection
# of the focused one, and shows a notification.
for name, most in [("Down", len(fields) * 2 + 3), ("Press", len(fields) * 2 + 2 + 1)]:
    if len(events.get(name, [])) > most:
        failures.append(f"{name} sent {len(events[name])} events: {events[name]}")

for fault in known:
    print("KNOWN FAULT (not failed):", fault)
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
