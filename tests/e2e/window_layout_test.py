"""The scripts' reader of the window's description reads what the program's
reader reads: the same facts, line for line, from the description itself and
from damaged copies of it, which both refuse.

Usage: window_layout_test.py VELMORA_LAYOUT DESCRIPTION
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_layout  # noqa: E402

if __name__ == "__main__":
    FACTS_PROGRAM, PATH = sys.argv.pop(1), sys.argv.pop(1)

# (why, a pattern of the description's lines, what its first match becomes)
DAMAGES = [
    ("a word missing", r"^(form(?: +\S+){3}) +\S+", r"\1"),
    ("a place that is no number", r"^(control +\S+ +\S+ +)\d", r"\1x"),
    ("an open quote", r'^(control .*)"$', r"\1"),
    ("a field named by no control", r"^(focus +\S+ +[A-Za-z]\S* +\d+ +)\w+", r"\1NoSuchLabel"),
    ("a gap in the order of writing", r"^(focus +\S+ +[A-Za-z]\S* +)\d+", r"\g<1>99"),
    ("a hint for no control", r"^hint +\S+", "hint NoSuchControl"),
]


def program_facts(path):
    run = subprocess.run([FACTS_PROGRAM, path], capture_output=True, text=True)
    return run.returncode, run.stdout


class WindowLayoutTest(unittest.TestCase):
    def test_both_readers_read_the_same_facts(self):
        status, printed = program_facts(PATH)
        self.assertEqual(status, 0)
        self.assertEqual(window_layout.facts(window_layout.read(PATH)), printed)

    def test_both_readers_refuse_a_damaged_description(self):
        with open(PATH, encoding="utf-8") as file:
            content = file.read()
        with tempfile.TemporaryDirectory() as folder:
            for why, pattern, replacement in DAMAGES:
                with self.subTest(why):
                    damaged, made = re.subn(pattern, replacement, content, count=1, flags=re.M)
                    self.assertEqual(made, 1)
                    path = os.path.join(folder, "t")
                    with open(path, "w", encoding="utf-8") as file:
                        file.write(damaged)
                    status, _ = program_facts(path)
                    self.assertEqual(status, 1)
                    with self.assertRaises(window_layout.LayoutError):
                        window_layout.read(path)


if __name__ == "__main__":
    unittest.main()
