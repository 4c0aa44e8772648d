"""How much of the time from a key to its speech Orca spent waiting on the
program: for each key in Orca's debug log, the milliseconds to the first line
spoken after it, the D-Bus calls Orca made into the program in that time and
how long their answers took, as the accessibility bus carried them (a
`dbus-monitor --profile` record, which orca-test keeps with ORCA_TEST_LOGS).

Run it where the test ran: the bus stamps are turned into times of day in
this machine's time zone, as Orca writes its own.

Usage: orca_calls.py ORCA_DEBUG_LOG A11Y_BUS_PROFILE
"""
import collections
import os
import sys
from datetime import datetime

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_transcript import spoken_lines  # noqa: E402

DAY = 24 * 3600


def seconds_of_day(when):
    """A time of day in seconds."""
    return when.hour * 3600 + when.minute * 60 + when.second + when.microsecond / 1e6


def spoken_after_keys(lines):
    """Yields (key, seconds of day of the key, of its first speech, the
    speech) for each key that something was said after."""
    said = set()
    for press, key, key_time, when, text in spoken_lines(lines):
        if key_time is not None and press not in said:
            said.add(press)
            yield key, seconds_of_day(key_time), seconds_of_day(when), text


def answered_calls(profile):
    """The program's bus name and its answered calls: (seconds of day of
    the call, of its answer, method)."""
    rows = [line.rstrip("\n").split("\t") for line in profile if not line.startswith("#")]
    # The program is what sends the most object events (Orca sends some of
    # its own).
    senders = collections.Counter(r[3] for r in rows
                                  if r[0] == "sig" and r[6:7] == ["org.a11y.atspi.Event.Object"])
    if not senders:
        return None, []
    program = senders.most_common(1)[0][0]
    pending, calls = {}, []
    for r in rows:
        if r[0] == "mc" and r[4] == program:
            pending[(r[3], r[2])] = (float(r[1]), r[7])
        elif r[0] in ("mr", "err") and r[3] == program and (r[4], r[5]) in pending:
            asked, method = pending.pop((r[4], r[5]))
            local = datetime.fromtimestamp(asked)
            start = seconds_of_day(local)
            calls.append((start, start + float(r[1]) - asked, method))
    return program, calls


def within(start, end, at):
    """Whether a time of day lies in [start, end], past midnight too."""
    return 0 <= (at - start) % DAY <= (end - start) % DAY


def main(log_path, profile_path):
    with open(profile_path, encoding="utf-8", errors="replace") as profile:
        program, calls = answered_calls(profile)
    if program is None:
        sys.exit("orca_calls: the bus record holds no object events")
    print(f"key        ms  calls  ms waiting  most asked   (the program is {program})")
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for key, key_at, spoken_at, text in spoken_after_keys(log):
            asked = [c for c in calls if within(key_at, spoken_at, c[0])]
            waited = sum(answer - call for call, answer, _ in asked)
            most = ", ".join(f"{m} {n}" for m, n in
                             collections.Counter(m for _, _, m in asked).most_common(3))
            ms = round(((spoken_at - key_at) % DAY) * 1000)
            print(f"{key:8} {ms:5} {len(asked):6} {round(waited * 1000):11}  {most}  | {text}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
