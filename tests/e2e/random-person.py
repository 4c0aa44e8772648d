"""A person using the window at random, under a real X server, checked as
they go: the six fields are blank, or show the texts of the count the list
shows. Every few dozen actions the fields are copied to the clipboard and
read; then the button is clicked, which must show one row of the fee table
(its data file, not computed by the program's library), and the texts read
before must have been blank or that same row. The fields, their order and
the button's place are the window's description's.

Usage: random-person.py WINDOW_ID SEED SECONDS
"""
import os
import random
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fee_table  # noqa: E402
import window_layout  # noqa: E402

WINDOW, SEED, SECONDS, FEE_TABLE = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
POINTER_SETTLED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pointer-settled")

# The fee table: count -> the fields' texts in the focus order.
LAYOUT = window_layout.read()
FIELDS = LAYOUT.fields()
TABLE = {count: " ".join(row[field.shows] for field in FIELDS)
         for count, row in fee_table.read(FEE_TABLE).items()}
ROWS = {tuple(v.split()): k for k, v in TABLE.items()}
BLANK = (" ",) * len(FIELDS)
FIRST_FIELD, BUTTON = LAYOUT.control(FIELDS[0].control), LAYOUT.control("SpeedButton1")

rng = random.Random(SEED)
log = []


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True)


def window_info():
    out = subprocess.run(["xwininfo", "-id", WINDOW], check=True, capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        if ":" in line:
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
    return values


def origin():
    values = window_info()
    return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])


def shown():
    values = window_info()
    return int(values["Width"]), int(values["Height"]), values["Map State"]


def pointer_settled():
    subprocess.run([POINTER_SETTLED], check=True)


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True).stdout


def copy(*keys, before=None):
    """Sends the keys and returns what they put on the clipboard. Where
    before is given, it and the keys (which must do the same each time) are
    sent anew every half second: a window that the window manager has just
    given back drops what reaches it before it knows it is active."""
    sentinel = "(nothing copied)"
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=sentinel, text=True, check=True)
    for attempt in range(50):
        if attempt == 0 or (before and attempt % 10 == 0):
            if before:
                before()
            xdotool("key", "--clearmodifiers", *keys)
        text = clipboard()
        if text != sentinel:
            return text
        time.sleep(0.05)
    raise SystemExit(f"FAIL: nothing reached the clipboard (seed {SEED}); last actions: {log[-10:]}")


def back_to_normal():
    """Closes an opened list, gives the window its normal size and the focus,
    and waits until the window is shown so: a click sent before would land
    where the smaller, scrolled window had its controls. A window just given
    back after a minimise takes a moment more that no property shows: a click
    into it at once can leave its button held."""
    xdotool("key", "Escape")
    xdotool("windowsize", WINDOW, 407, 314)
    xdotool("windowactivate", "--sync", WINDOW)
    wait_until(lambda: shown() == (407, 314, "IsViewable") and focused() == WINDOW,
               "the normal size and the focus")
    time.sleep(0.2)


def wait_until(condition, what):
    deadline = time.monotonic() + 10
    while not condition():
        if time.monotonic() > deadline:
            raise SystemExit(f"FAIL: the window never had {what} (seed {SEED})")
        time.sleep(0.05)


def focused():
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                          text=True).stdout.strip()


def read_fields():
    x, y = origin()

    def into_first_field():  # places the caret only
        xdotool("mousemove", x + FIRST_FIELD.left + 6, y + FIRST_FIELD.top + 10, "click", 1)
        pointer_settled()

    texts = [copy("ctrl+a", "ctrl+c", before=into_first_field)]
    texts += [copy("Tab", "ctrl+c") for _ in FIELDS[1:]]
    return tuple(texts)


def click_button():
    x, y = origin()
    xdotool("mousemove", x + BUTTON.left + BUTTON.width // 2, y + BUTTON.top + BUTTON.height // 2,
            "click", 1)


def check():
    back_to_normal()
    before = read_fields()
    click_button()
    after = read_fields()
    if after not in ROWS:
        raise SystemExit(f"FAIL (seed {SEED}): a click showed {after}, no row of the table; "
                         f"last actions: {log[-15:]}")
    if before not in (BLANK, after):
        raise SystemExit(f"FAIL (seed {SEED}): the fields showed {before}, but the list's count "
                         f"gives {after} (count {ROWS[after]}); last actions: {log[-15:]}")
    xdotool("key", "Tab")  # from the last field back to the list, where the keys pick counts
    return ROWS[after]


KEYS = ["Up", "Down", "Home", "End", "Prior", "Next", "Tab", "shift+Tab", "Return", "space",
        "Escape", "F4", "alt+Down", "alt+Up", "a", "1", "2", "3", "9", "BackSpace", "Delete",
        "ctrl+v", "ctrl+x", "ctrl+a", "Left", "Right", "F1", "Menu"]


def act():
    x, y = origin()
    kind = rng.choices(["key", "click", "drag", "wheel", "resize", "focus"],
                       weights=[40, 30, 8, 8, 7, 7])[0]
    if kind == "key":
        key = rng.choice(KEYS)
        log.append(("key", key))
        xdotool("key", "--clearmodifiers", key)
    elif kind == "click":
        px, py, button = rng.randrange(0, 400), rng.randrange(0, 300), rng.choice([1, 1, 1, 2, 3])
        log.append(("click", px, py, button))
        xdotool("mousemove", x + px, y + py, "click", button)
    elif kind == "drag":
        a = (rng.randrange(0, 400), rng.randrange(0, 300))
        b = (rng.randrange(0, 400), rng.randrange(0, 300))
        log.append(("drag", a, b))
        xdotool("mousemove", x + a[0], y + a[1], "mousedown", 1, "mousemove", x + b[0], y + b[1],
                "mouseup", 1)
    elif kind == "wheel":
        px, py, button = rng.randrange(0, 400), rng.randrange(0, 300), rng.choice([4, 5])
        log.append(("wheel", px, py, button))
        xdotool("mousemove", x + px, y + py, "click", button)
    elif kind == "resize":
        w, h = rng.randrange(120, 700), rng.randrange(100, 600)
        log.append(("resize", w, h))
        xdotool("windowsize", WINDOW, w, h)
    else:
        log.append(("focus away and back",))
        xdotool("windowminimize", WINDOW)
        time.sleep(0.1)
        xdotool("windowactivate", WINDOW)
    time.sleep(rng.choice([0, 0.01, 0.05]))


end = time.monotonic() + SECONDS
actions = checks = 0
counts = set()
while time.monotonic() < end:
    for _ in range(rng.randrange(20, 50)):
        act()
        actions += 1
    counts.add(check())
    checks += 1
print(f"seed {SEED}: {actions} actions, {checks} checks, counts seen {sorted(counts)}")
