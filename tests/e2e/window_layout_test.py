"""The scripts' reader of the window's description reads what the program's
reader reads: the same facts, line for line, from the description itself and
from damaged copies of it, which both refuse.

Usage: window_layout_test.py VELMORA_LAYOUT DESCRIPTION
"""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_layout  # noqa: E402

if __name__ == "__main__":
    FACTS_PROGRAM, PATH = sys.argv.pop(1), sys.argv.pop(1)

# (why, a piece of the description, what it becomes)
DAMAGES = [
    ("a word missing", "form   907  159  409   339", "form   907  159  409"),
    ("a place that is no number", "Edit4          224", "Edit4          2z4"),
    ("an open quote", '"Stuks "', '"Stuks '),
    ("a field named by no control", "Label10             Label13", "Label99 Label13"),
    ("a gap in the order of writing", "VatAmount            1", "VatAmount 9"),
    ("a hint for no control", "hint    SpeedButton1", "hint Knop"),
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
            for why, piece, replacement in DAMAGES:
                with self.subTest(why):
                    self.assertIn(piece, content)
                    path = os.path.join(folder, "t")
                    with open(path, "w", encoding="utf-8") as file:
                        file.write(content.replace(piece, replacement, 1))
                    status, _ = program_facts(path)
                    self.assertEqual(status, 1)
                    with self.assertRaises(window_layout.LayoutError):
                        window_layout.read(path)


if __name__ == "__main__":
    unittest.main()
