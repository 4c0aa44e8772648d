"""What Orca said, from its debug log: each key pressed, the lines spoken
after it and how long after the key each came, in milliseconds.

Usage: orca-transcript.py ORCA_DEBUG_LOG
Prints one line per key ("KEY<tab>ms<tab>spoken line" for each line), and
lines spoken before the first key under "(start)".
"""
import re
import sys
from datetime import datetime

STAMP = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - (.*)$")
KEY = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '([^']*)'|KEYBOARD EVENT PRESSED: '?([^' ]+)")
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\{|\[|$)")
# Say all's lines, which Orca hands to the speech server without the line
# above: "SAY ALL: <object> 'text' (start-end, current: offset)".
SAY_ALL = re.compile(r"SAY ALL: .* '(.*?)' \(-?\d+--?\d+, current: -?\d+\)")


def spoken_lines(lines):
    """Yields (press, key, time of the key or None, time spoken, spoken
    text), where press counts the keys pressed so far; times are Orca's
    times of day."""
    key, key_time, waiting_key, press = "(start)", None, None, 0
    for line in lines:
        found = KEY.search(line)
        if found:
            waiting_key = found.group(1) or found.group(2)
            continue
        stamped = STAMP.match(line)
        if not stamped:
            continue
        when = datetime.strptime(stamped.group(1), "%H:%M:%S.%f")
        if waiting_key is not None:
            key, key_time, waiting_key, press = waiting_key, when, None, press + 1
        spoken = SPEECH.search(stamped.group(2)) or SAY_ALL.search(stamped.group(2))
        if spoken:
            yield press, key, key_time, when, spoken.group(1)


def transcript(lines):
    """Yields (press, key, milliseconds after the key or None, spoken text)."""
    for press, key, key_time, when, text in spoken_lines(lines):
        ms = None if key_time is None else round((when - key_time).total_seconds() * 1000)
        yield press, key, ms, text


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        for _, key, ms, text in transcript(log):
            print(f"{key}\t{'' if ms is None else ms}\t{text}")
