"""A person using the window at random, under a real X server, checked as
they go: the six fields are blank, or show the texts of the count the list
shows. Every few dozen actions the fields are copied to the clipboard and
read; then the button is clicked, which must show one row of the fee table
(written out here, not computed by the program's library), and the texts
read before must have been blank or that same row.

Usage: random-person.py WINDOW_ID SEED SECONDS
"""
import os
import random
import subprocess
import sys
import time

WINDOW, SEED, SECONDS = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
POINTER_SETTLED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pointer-settled")

# The fee table: count -> Edit4 (total), Edit1, Edit2, Edit3, Edit5, Edit6.
TABLE = {
    5: "151.25 0 125.00 0.00 125.00 26.25", 6: "159.72 0 132.00 0.00 132.00 27.72",
    7: "186.34 0 154.00 0.00 154.00 32.34", 8: "212.96 0 176.00 0.00 176.00 36.96",
    9: "239.58 0 198.00 0.00 198.00 41.58", 10: "266.20 0 220.00 0.00 220.00 46.20",
    11: "279.51 0 231.00 0.00 231.00 48.51", 12: "304.92 0 252.00 0.00 252.00 52.92",
    13: "330.33 0 273.00 0.00 273.00 57.33", 14: "355.74 0 294.00 0.00 294.00 61.74",
    15: "362.09 5 315.00 15.75 299.25 62.84", 16: "365.08 5 317.60 15.88 301.72 63.36",
    17: "387.90 5 337.45 16.87 320.58 67.32", 18: "397.75 8 357.30 28.58 328.72 69.03",
    19: "419.84 8 377.15 30.17 346.98 72.87", 20: "432.33 10 397.00 39.70 357.30 75.03",
    21: "443.86 12 416.85 50.02 366.83 77.03", 22: "465.00 12 436.70 52.40 384.30 80.70",
    23: "469.56 15 456.55 68.48 388.07 81.49", 24: "478.45 17 476.40 80.99 395.41 83.04",
    25: "486.37 19 496.25 94.29 401.96 84.41", 26: "499.58 20 516.10 103.22 412.88 86.70",
    27: "494.36 22 523.80 115.24 408.56 85.80", 28: "495.66 23 532.00 122.36 409.64 86.02",
    29: "498.70 24 542.30 130.15 412.15 86.55", 30: "492.77 25 543.00 135.75 407.25 85.52",
    31: "496.86 26 554.90 144.27 410.63 86.23", 32: "498.89 27 564.80 152.50 412.30 86.58",
    33: "500.38 29 582.45 168.91 413.54 86.84", 34: "508.28 30 600.10 180.03 420.07 88.21",
}
ROWS = {tuple(v.split()): k for k, v in TABLE.items()}
BLANK = (" ",) * 6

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

    def into_edit4():  # places the caret only
        xdotool("mousemove", x + 230, y + 242, "click", 1)
        pointer_settled()

    texts = [copy("ctrl+a", "ctrl+c", before=into_edit4)]
    texts += [copy("Tab", "ctrl+c") for _ in range(5)]  # Edit1, Edit2, Edit3, Edit5, Edit6
    return tuple(texts)


def click_button():
    x, y = origin()
    xdotool("mousemove", x + 338, y + 20, "click", 1)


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
    xdotool("key", "Tab")  # from Edit6 back to the list, where the keys pick counts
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
