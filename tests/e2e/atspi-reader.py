"""The program's window as a screen reader reads and drives it through AT-SPI.

Reads the tree (roles, names, texts, relations), changes the count through
the list's item action and sees the fields blank, presses the button through
its action and reads the six texts, tries to write the total, reads the
states after each change (collapsed or expanded, focused, read-only,
selectable text, the selected item), and hears the focus move on Tab. Usage: atspi-reader.py PROCESS_ID
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
failures = []


def check(what, expected, actual):
    if expected != actual:
        failures.append(f"{what}: expected {expected!r}, got {actual!r}")


def wait_until(condition, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def role(node):
    return node.getRoleName()


if not wait_until(lambda: application() is not None, 10):
    sys.exit(f"FAIL: the program {PID} is not on the accessibility bus")
app = application()
frames = [w for w in app if w is not None and role(w) == "frame"]
if len(frames) != 1:
    sys.exit(f"FAIL: windows {[(role(w), w.name) for w in app]}")
frame = frames[0]
check("window caption", "  www.velmora.nl       Velmora        2012", frame.name)
controls = [n for n in walk(frame) if n is not frame]
by_name = {}
for node in controls:
    by_name.setdefault(node.name, []).append(node)


def one(name, node_role):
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
    if role(node) != "list item":
        print(f"  {role(node)} {node.name!r}{desc}{extra}")

# The list: named by its prompt, its text the selected count, its items.
combo = one("Het aantal gekozen programma's bedraagt", "combo box")
if combo is not None:
    check("list text", "34", text_of(combo))
    check("list items", [str(n) for n in range(5, 35)], [c.name for c in combo])
    selected = [c.name for c in combo if c.getState().contains(pyatspi.STATE_SELECTED)]
    check("selected item", ["34"], selected)
    check("list unit", "Stuks", combo.description)
    action = combo.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "ShowMenu" not in names and "Press" not in names:
        failures.append(f"list actions: {names}")
    if not combo.getState().contains(pyatspi.STATE_EXPANDABLE):
        failures.append("the list is not expandable")

# The captions: labels with their texts.
for caption in ["Bereken uw registratiebedrag", "Bij 34 stuks ontvangt u 30% korting ",
                "Vul het onderstaande bedrag in op uw registratieformulier", "Stuks ", "Euro",
                "%", "Euro incl.Btw", "Uw registratiebedrag bedraagt: "]:
    nodes = [n for n in by_name.get(caption, []) if role(n) == "label"]
    if not nodes:
        failures.append(f"no label {caption!r}")
    elif text_of(nodes[0]) != caption:
        failures.append(f"label text {text_of(nodes[0])!r}")

# The fields: name, text, unit, the label they are labelled by.
FIELDS = {  # name: (opening text, unit, labelled by)
    "Korting": ("30", "%", "Korting "),
    "Kosten zonder korting": ("600.10", "Euro", "Kosten zonder korting"),
    "Korting (bedrag)": ("180.03", "Euro", "Euro"),
    "Kosten met korting": ("420.07", "Euro", "Kosten met korting"),
    "Btw 21%": ("88.21", "Euro", "Btw 21%"),
    "Uw registratiebedrag bedraagt": ("508.28", "Euro incl.Btw", "Uw registratiebedrag bedraagt: "),
}
fields = {}
for name, (opening, unit, label) in FIELDS.items():
    field = one(name, "text")
    if field is None:
        continue
    fields[name] = field
    check(f"{name} text", opening, text_of(field))
    check(f"{name} unit", unit, field.description)
    labels = [t.name for r in field.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    if label not in labels:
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

button = one("Berekenen", "push button")
if button is not None:
    check("button description", "Berekenen", button.description)
    action = button.queryAction()
    check("button action", "Press", action.getName(0))

# The total cannot be written, not even through AT-SPI.
total = fields.get("Uw registratiebedrag bedraagt")
if total is not None:
    try:
        written = total.queryEditableText().setTextContents("999.99")
    except NotImplementedError:
        written = False
    check("writing the total", False, bool(written))
    time.sleep(0.3)
    check("total after writing", "508.28", text_of(total))

# Choosing "5" through its item's action blanks the results, as a change
# by the user does; Press calculates for 5.
if combo is not None and fields:
    item = [c for c in combo if c.name == "5"][0]
    item.queryAction().doAction(0)
    blank = lambda: all(text_of(f) == " " for f in fields.values())
    if not wait_until(blank):
        failures.append("choosing 5: " + repr({n: text_of(f) for n, f in fields.items()}))
    check("list text after choosing", "5", text_of(combo))
    if button is not None:
        button.queryAction().doAction(0)
        expected = {"Korting": "0", "Kosten zonder korting": "125.00", "Korting (bedrag)": "0.00",
                    "Kosten met korting": "125.00", "Btw 21%": "26.25",
                    "Uw registratiebedrag bedraagt": "151.25"}
        wait_until(lambda: text_of(fields["Btw 21%"]) != " ")
        check("after Press", expected, {n: text_of(f) for n, f in fields.items()})

# The states a screen reader reads, after each change: the list collapsed
# or expanded and focused or not, the fields read-only with selectable
# text, the chosen item alone selected.
S = pyatspi


# KNOWN FAULT, left to the accessibility work (toolkit/TAccessible): the
# fields' text can be selected and copied, but they do not say so (no
# selectable-text state). Reported here, not failed, until it is mended; then
# this set is emptied.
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
    total = fields["Uw registratiebedrag bedraagt"]
    field_states = [(f, [S.STATE_READ_ONLY, S.STATE_SELECTABLE_TEXT, S.STATE_FOCUSABLE],
                     [S.STATE_EDITABLE, S.STATE_FOCUSED]) for f in fields.values()]
    collapsed = (combo, [S.STATE_COLLAPSED, S.STATE_EXPANDABLE, S.STATE_FOCUSED], [S.STATE_EXPANDED])
    chosen_five = [(item["5"], [S.STATE_SELECTED], []), (item["34"], [], [S.STATE_SELECTED])]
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

# Down in the list, then Tab: the screen reader hears the list's text become
# "6", and the total take the focus.
heard = []


def on_event(event):
    source = event.source
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard.append(("focus", source.name))
    elif event.type.startswith("object:text-changed:insert") and role(source) == "combo box":
        heard.append(("text", event.any_data))


def keys(*names):
    subprocess.call(["xdotool", "key", "--delay", "300", *names])
    return False


for kind in ("object:state-changed:focused", "object:text-changed:insert"):
    pyatspi.Registry.registerEventListener(on_event, kind)
GLib.timeout_add(300, keys, "Down", "Tab")
GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
print("heard on Down and Tab:", heard)
for expected in [("text", "6"), ("focus", "Uw registratiebedrag bedraagt")]:
    if expected not in heard:
        failures.append(f"on Down and Tab: no {expected} in {heard}")

for fault in known:
    print("KNOWN FAULT (not failed):", fault)
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
