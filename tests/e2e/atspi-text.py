"""Every text call of AT-SPI on every object of the program, at the offsets
and with the boundaries a screen reader may send, the ends of each text and
the extremes of an int included: each must answer at once. Usage:
atspi-text.py PROCESS_ID
"""
import sys
import time

import pyatspi

PID = int(sys.argv[1])
SLOW = 1.0  # seconds: a call that takes longer fails
INT_MIN, INT_MAX = -2**31, 2**31 - 1
BOUNDARIES = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
              pyatspi.TEXT_BOUNDARY_LINE_END]
failures = []
calls = 0


def timed(what, call, *args):
    global calls
    calls += 1
    start = time.monotonic()
    try:
        result = call(*args)
    except Exception as error:  # an error is an answer; a hang is not
        result = error
    took = time.monotonic() - start
    if took > SLOW:
        failures.append(f"{what}{args}: {took:.1f} s")
    return result


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == PID:
                return app
        time.sleep(0.1)
    sys.exit(f"FAIL: the program {PID} is not on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


texts = 0
for node in walk(application()):
    try:
        text = node.queryText()
    except NotImplementedError:
        continue
    texts += 1
    name = f"{node.getRoleName()} {node.name!r}"
    length = text.characterCount
    offsets = [INT_MIN, -1, 0, length - 1, length, length + 1, INT_MAX]
    for offset in offsets:
        for boundary in BOUNDARIES:
            for method in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                piece = timed(f"{name} {method.__name__}", method, offset, boundary)
                if isinstance(piece, tuple) and piece[0] and not 0 <= piece[1] <= piece[2] <= length:
                    failures.append(f"{name} {method.__name__}({offset}, {boundary}): {piece}")
        timed(f"{name} getCharacterAtOffset", text.getCharacterAtOffset, offset)
        timed(f"{name} getCharacterExtents", text.getCharacterExtents, offset, pyatspi.DESKTOP_COORDS)
        timed(f"{name} getAttributeRun", text.getAttributeRun, offset, False)
        timed(f"{name} getSelection", text.getSelection, offset)
        for end in offsets:
            timed(f"{name} getText", text.getText, offset, end)
            timed(f"{name} getRangeExtents", text.getRangeExtents, offset, end, pyatspi.DESKTOP_COORDS)
            timed(f"{name} setSelection", text.setSelection, 0, offset, end)
            timed(f"{name} addSelection", text.addSelection, offset, end)
        timed(f"{name} setCaretOffset", text.setCaretOffset, offset)
        timed(f"{name} removeSelection", text.removeSelection, 0)
    # Still whole: the text reads as before.
    if timed(f"{name} getText", text.getText, 0, -1) != text.getText(0, length):
        failures.append(f"{name}: its text changed")

print(f"{calls} text calls on {texts} objects")
if texts < 26:
    failures.append(f"only {texts} objects with text")
for failure in failures[:40]:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
