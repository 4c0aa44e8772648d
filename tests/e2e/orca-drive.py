"""Drives the program as a blind user does with Orca, then checks what Orca
said: the opening; the opened list's items; the README's way to calculate
(flat review to the title row and along it to the calculate button, its
click and the total it announces) from the opening, after a change of the
count and after a calculation; mouse review's pointer moved to the button;
the count changed with the keys of the closed list; Tab to the blank total,
heard as empty until the calculation, and to the filled one; say all with
one press from the list and from a field, in the screen's order; Tab to the
discount's amount, and flat review of its line. The texts Orca must say are
the window's description's and the fee table's. Each key waits for its
speech to reach speech-dispatcher (whose log is written at once); Orca's own
debug log, complete once Orca has ended, is what is checked, and printed as
the transcript.

Usage: orca-drive.py ORCA_PID ORCA_DEBUG_LOG SPEECHD_LOG FEE_TABLE
(QT_SCALE_FACTOR, where set, is the program's scale)
"""
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fee_table  # noqa: E402
import window_layout  # noqa: E402
from orca_transcript import transcript  # noqa: E402

ORCA, ORCA_LOG, SPEECHD_LOG, FEE_TABLE = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
# A count is spoken before the events of the change have flooded Orca's
# queue (that took seconds, or never came): well within this, on a loaded
# machine too. Its time is printed; it is a measurement, not this test's
# verdict.
PROMPT_MS = 3000
QUEUED = re.compile(r"Queueing message \|(.*)\| with priority")
TAG = re.compile(r"<[^>]*>")

TABLE = fee_table.read(FEE_TABLE)
texts = {  # count: its texts, from the fee table
    str(count): dict(percent=row["DiscountPercent"], without=row["CostWithoutDiscount"],
                     discount=row["DiscountAmount"], total=row["Total"])
    for count, row in TABLE.items()}
COUNT = "21"  # the count chosen below, and calculated
RESULT = texts[COUNT]
FIRST, LAST = min(TABLE), max(TABLE)
E = re.escape

# The window's texts, from its description.
LAYOUT = window_layout.read()
LIST = LAYOUT.focus[0]
FIELD = {f.shows: f for f in LAYOUT.fields()}
HEADING = LAYOUT.control("Panel1").text
BUTTON = LAYOUT.control("SpeedButton1").hint
FIELD_OF = {f.control: f for f in LAYOUT.fields()}
BLANK_NOTE = window_layout.blank_field_note()


def blanks(text):
    """A text's words, whatever blanks Orca says between them."""
    return " +".join(map(E, text.split()))

# What the window says as it opens; Orca 43 says it in this order. Orca 48
# leaves the description out of a window it presents with nothing focused
# before, and the program's announcement of it comes after the list: Orca 48
# handles a change of focus before an announcement that came first.
OPENING = [blanks(LAYOUT.caption) + " frame", rf"{E(HEADING)}\b",
           rf"{E(LIST.name)},? combo box", rf"combo box\W+{E(LAYOUT.selected[1])}\b",
           rf"\b{E(LIST.unit)}\b"]
OPENING_COUNT = int(LAYOUT.selected[1])
# The button's place in the window, in units of 96 dpi (the layout's).
BUTTON_BOX = LAYOUT.control("SpeedButton1")
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))


def on_button():
    """Whether the pointer is on the calculate button, where the screen
    shows it: the client area's place on the X server and the button's
    place in it at the program's scale."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Velmora"],
                            capture_output=True, text=True).stdout.split()
    info = subprocess.run(["xwininfo", "-id", window[0]], capture_output=True, text=True).stdout
    x0, y0 = (int(re.search(rf"Absolute upper-left {a}: +(-?\d+)", info).group(1)) for a in "XY")
    pointer = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True,
                             text=True).stdout
    x, y = (int(re.search(rf"^{a}=(\d+)", pointer, re.M).group(1)) for a in "XY")
    left, top, width, height = (round(v * SCALE) for v in
                                (BUTTON_BOX.left, BUTTON_BOX.top, BUTTON_BOX.width,
                                 BUTTON_BOX.height))
    return x0 + left <= x < x0 + left + width and y0 + top <= y < y0 + top + height


def list_closed():
    """Whether the opened list has closed: the program shows one window."""
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "velmora"],
                           capture_output=True, text=True).stdout.split()
    return len(shown) == 1


def calculate(total):
    """The README's way to calculate: flat review's top line, the title row,
    along it to the button, and its click; the total is announced."""
    return [
        ("Insert+KP_Home", rf"{E(HEADING)} {E(BUTTON)}", False),
        *[("KP_Right", rf"\b{E(word)}\b", False) for word in HEADING.split()[1:]],
        ("KP_Right", rf"\b{E(BUTTON.split()[0])}\b", False),  # its first word, on the button
        ("KP_Divide", rf"{E(FIELD['Total'].name)},? {E(total)} {E(FIELD['Total'].unit)}", False),
    ]


def said_for(control):
    """What say all says of a control: a caption's words, a field's value
    for the count chosen, the list's count."""
    if control.kind == "TEdit":
        return E(TABLE[int(COUNT)][FIELD_OF[control.name].shows])
    if control.kind == "TComboBox":
        return rf"\b{COUNT}\b"
    if control.kind == "TSpeedButton":
        return blanks(BUTTON)
    return blanks(window_layout.caption_as_name(control.text))


def say_all_from(start):
    """Say all from a control of the window on: the rest of it in the
    screen's order, each amount between its caption and its unit, the total
    last."""
    order = window_layout.reading_order(LAYOUT)
    names = [c.name for c in order]
    return ".*?".join(said_for(c) for c in order[names.index(start):])


# What each key must make Orca say, in order: (key or None, what, timed,
# and optionally what it must not say). What is a pattern of speech, or a
# condition on the screen that the key must bring about. A timed line comes
# within PROMPT_MS of its key, and only once.
STEPS = [(None, pattern, False) for pattern in OPENING] + [
    # The opened list: each item as the user goes to it; Escape keeps the
    # opening count.
    ("alt+Down", rf"\b{OPENING_COUNT}\b", False),
    ("Up", rf"\b{OPENING_COUNT - 1}\b", False),
    ("Up", rf"\b{OPENING_COUNT - 2}\b", False),
    ("Escape", list_closed, False),
] + calculate(texts[str(OPENING_COUNT)]["total"]) + [
    # Mouse review: the pointer to the reviewed item, the button.
    ("Insert+KP_Divide", on_button, False),
    ("Home", rf"\b{FIRST}\b", True),
    ("Down", rf"\b{FIRST + 1}\b", True),
    ("Up", rf"\b{FIRST}\b", True),
    ("End", rf"\b{LAST}\b", True),
    ("2", r"\b20\b", True),
    ("Down", rf"\b{COUNT}\b", True),
    # The blank total: its name, empty, its unit and that it stays empty
    # until the calculation; not the blank the screen shows.
    ("Tab", rf"{E(FIELD['Total'].name)}:? +read only(,| text)", False,
     r"\bspace\b|\bselected"),
    (None, rf"{E(FIELD['Total'].unit)},? {E(BLANK_NOTE)}", False),
] + calculate(RESULT["total"]) + [
    # The filled total: its name, its value, its unit.
    ("shift+Tab", rf"\b{COUNT}\b", False),
    ("Tab", rf"{E(FIELD['Total'].name)}:? +read only(,| text)", False),
    (None, rf"\b{E(RESULT['total'])}\b", False),
    (None, E(FIELD['Total'].unit), False),
    # Say all from the list, with one press.
    ("shift+Tab", rf"\b{COUNT}\b", False),
    ("KP_Add", say_all_from(LIST.control), False),
] + calculate(RESULT["total"]) + [
    # Tab through the fields: each by its own name, its value, its unit.
    ("Tab", rf"{E(FIELD['Total'].name)}:? +read only(,| text)", False),
    (None, rf"\b{E(RESULT['total'])}\b", False),
    (None, E(FIELD['Total'].unit), False),
    ("Tab", rf"\b{E(FIELD['DiscountPercent'].name)}:? +read only(,| text)", False),
    (None, rf"\b{E(RESULT['percent'])}\b", False),
    (None, E(FIELD['DiscountPercent'].unit), False),
    ("Tab", rf"{E(FIELD['CostWithoutDiscount'].name)}:? +read only(,| text)", False),
    ("Tab", rf"{E(FIELD['DiscountAmount'].name)},? +read only(,| text)", False),
    (None, rf"\b{E(RESULT['discount'])}\b", False),
    (None, rf"\b{E(FIELD['DiscountAmount'].unit)}\b", False),
    # Its row in flat review, in the screen's order, with the new values.
    ("KP_Up", rf"{E(FIELD['DiscountPercent'].name)} +{E(RESULT['percent'])} +"
              rf"{E(FIELD['DiscountPercent'].unit)} +{E(RESULT['discount'])} +"
              rf"{E(FIELD['DiscountAmount'].unit)}", False),
    # The lines above it, up to the count's.
    ("KP_Home", rf"{E(FIELD['CostWithoutDiscount'].name)} +{E(RESULT['without'])} +"
                rf"{E(FIELD['CostWithoutDiscount'].unit)}", False),
    ("KP_Home", blanks(LAYOUT.control("Panel7").text), False),
    ("KP_Home", rf"\b{COUNT} +{E(LIST.unit)}", False),
    # Say all from a field, with one press: Orca reads a field from its
    # caret, at the end of its selected text, and goes on with the next row.
    ("Tab", rf"{E(FIELD['CostWithDiscount'].name)}:? +read only(,| text)", False),
    ("KP_Add", say_all_from(FIELD["VatAmount"].named_by), False),
]
ORCA_MAJOR = int(re.search(r"(\d+)\.", subprocess.run(["orca", "--version"], capture_output=True,
                                                       text=True).stdout).group(1))
if ORCA_MAJOR >= 48:
    # Orca 48's object navigator, up from the field past the holders of the
    # controls: the window, then the application by its title alone.
    STEPS += [
        ("Insert+ctrl+Up", blanks(" ".join(LAYOUT.caption.split()[-2:])) + " frame", False),
        ("Insert+ctrl+Up", r"\bvelmora application\b", False, r"/"),
    ]

# KNOWN FAULT (Orca's): flat review joins pieces of text into one line only
# where their middles lie within 5 pixels, at any scale. A row's captions
# stand 4 units below its fields' text, 6 pixels at 1.5: scaled, Orca reads
# a row as two lines, the fields' and the captions'. The steps that read a
# row whole are left out at a scale above 1.25.
if SCALE > 1.25:
    STEPS = [step for step in STEPS if step[0] not in ("KP_Up", "KP_Home")]
    print(f"KNOWN FAULT (not checked): flat review's rows as one line at scale {SCALE}")


def queued():
    """What speech-dispatcher has been given to say so far."""
    with open(SPEECHD_LOG, encoding="utf-8", errors="replace") as log:
        return [TAG.sub("", m.group(1)) for m in map(QUEUED.search, log) if m]


class Heard:
    """Spoken lines joined into one text (" | " between them), searched in
    order: a step may be found in the line of the step before it."""

    def __init__(self, lines):
        self.lines, self.text, self.starts, self.at = lines, "", [], 0
        for line in lines:
            self.starts.append(len(self.text))
            self.text += line + " | "

    def find(self, pattern, after_line=0):
        """The index of the line where pattern is next found, or None."""
        start = max(self.at, self.starts[after_line] if after_line < len(self.starts) else len(self.text))
        found = re.compile(pattern).search(self.text, start)
        if not found:
            return None
        self.at = found.end()
        return max(i for i, s in enumerate(self.starts) if s <= found.start())

    def next_line(self):
        """The first line not yet reached."""
        return sum(1 for s in self.starts if s < self.at)


def opening(lines):
    """The lines of the opening, before the first key, joined."""
    return " | ".join(lines)


def settle():
    """Waits until Orca has said nothing new for a quarter of a second (at
    most 5 s). A key that reaches Orca while it is still busy with the last
    one's events is passed on to the window when Orca answers too late: a
    flat-review key would then move the list."""
    end, count, quiet_since = time.monotonic() + 5, len(queued()), time.monotonic()
    while time.monotonic() < end and time.monotonic() - quiet_since < 0.25:
        time.sleep(0.05)
        if len(queued()) != count:
            count, quiet_since = len(queued()), time.monotonic()


def drive():
    """Presses each key once the speech before it has been given out."""
    # The opening: every part of it, in whatever order this Orca says them.
    # An Orca still busy starting can miss the window's activation, as it
    # would at a desktop's log-in: then the user leaves the window and comes
    # back, and Orca presents it.
    end, nudge = time.monotonic() + 30, time.monotonic() + 8
    # The pointer starts away from the window, as a blind user's may lie.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    while not all(re.search(p, opening(queued())) for p in OPENING):
        if time.monotonic() > end:
            return f"the opening: said {queued()}"
        if time.monotonic() > nudge:
            window = subprocess.run(["xdotool", "search", "--name", "Velmora"], capture_output=True,
                                    text=True).stdout.split()
            for command in (["windowminimize", "--sync"], ["windowactivate", "--sync"]):
                subprocess.run(["xdotool", *command, *window[:1]], check=False)
            nudge = time.monotonic() + 8
        time.sleep(0.05)
    at, lines = len(opening(queued())), len(queued())
    for key, pattern, *_ in STEPS[len(OPENING):]:
        if key:
            settle()
            lines = len(queued())
            subprocess.run(["xdotool", "key", key], check=True)
        end = time.monotonic() + 10
        while callable(pattern):
            if pattern():
                break
            if time.monotonic() > end:
                return f"after {key}: not {pattern.__doc__.split(':')[0]}"
            time.sleep(0.05)
        while not callable(pattern):
            heard = Heard(queued())
            heard.at = at
            if heard.find(pattern, lines) is not None:
                at = heard.at
                break
            if time.monotonic() > end:
                return f"after {key or 'the opening'}: never said /{pattern}/ (said {heard.lines[lines:]})"
            time.sleep(0.05)
    return None


def check(lines, complete):
    """The steps in Orca's own log: in order, promptly where timed, once."""
    failures, press = [], 0
    first_key = next((i for i, line in enumerate(lines) if line[0] > 0), len(lines))
    said = opening([text for _, _, _, text in lines[:first_key]])
    for pattern in OPENING:
        if not re.search(pattern, said):
            failures.append(f"the opening: Orca never said /{pattern}/")
    heard = Heard([text for _, _, _, text in lines])
    heard.at = len(said)
    for key, pattern, timed, *absent in STEPS[len(OPENING):]:
        after = 0
        if key:
            press += len(key.split("+"))  # Orca logs a modifier's press too
            # From the first line after the key.
            after = next((i for i, line in enumerate(lines) if line[0] >= press), len(lines))
        for unwanted in absent:
            said = [t for p, _, _, t in lines if p == press and re.search(unwanted, t)]
            if said:
                failures.append(f"{key}: said {said}")
        if callable(pattern):  # the drive saw it on the screen
            continue
        index = heard.find(pattern, after)
        if index is None:
            if complete:  # else the drive heard it through speech-dispatcher
                failures.append(f"after {key or 'the opening'}: Orca never said /{pattern}/")
            continue
        line_press, _, ms, text = lines[index]
        if timed:
            if line_press != press or ms is None or ms > PROMPT_MS:
                failures.append(f"{key}: {text!r} came {ms} ms after the key")
            if sum(1 for p, _, _, t in lines if p == line_press and t == text) > 1:
                failures.append(f"{key}: {text!r} said more than once")
    return failures


failure = drive()
# Orca writes the end of its log as it ends.
os.kill(ORCA, signal.SIGTERM)


def ended(pid):
    """Whether the process has ended (a child of the test's shell stays a
    zombie until the shell reaps it)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError):
        return True


end = time.monotonic() + 20
while not ended(ORCA) and time.monotonic() < end:
    time.sleep(0.05)
if not ended(ORCA):
    # Orca writes its log in blocks; what it has not written the drive has
    # heard through speech-dispatcher, so only the timings are missing.
    print("Orca did not end on SIGTERM within 20 s: its log is not complete")
with open(ORCA_LOG, encoding="utf-8", errors="replace") as log:
    lines = list(transcript(log))
print("transcript (key, ms from key to speech, spoken line):")
for _, key, ms, text in lines:
    print(f"  {key:10} {'' if ms is None else ms:>6}  {text}")
failures = ([failure] if failure else []) + check(lines, ended(ORCA))
for f in failures:
    print("FAIL:", f, file=sys.stderr)
sys.exit(1 if failures else 0)
