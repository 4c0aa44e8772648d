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
KEY = re.compile(r"PROCESS ATSPI_KEY_PRESSED_EVENT: '([^']*)'|KEYBOARD EVENT PRESSED: '?([^' ]+)")
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\{|\[|$)")


def transcript(lines):
    """Yields (key, milliseconds after the key or None, spoken text)."""
    key, key_time, waiting_key = "(start)", None, None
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
            key, key_time, waiting_key = waiting_key, when, None
        spoken = SPEECH.search(stamped.group(2))
        if spoken:
            ms = None if key_time is None else round((when - key_time).total_seconds() * 1000)
            yield key, ms, spoken.group(1)


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        for key, ms, text in transcript(log):
            print(f"{key}\t{'' if ms is None else ms}\t{text}")
