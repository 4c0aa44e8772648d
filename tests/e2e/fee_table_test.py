"""The scripts' reader of the fee table's data file: the file as it is reads
whole, and a damaged line is an error that names it.

Usage: fee_table_test.py FEE_TABLE
"""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fee_table  # noqa: E402

PATH = sys.argv.pop(1) if __name__ == "__main__" else None
HEADER = "\t".join(fee_table.COLUMNS)

# (why, line (1 is the header), its replacement (None takes it out), the error after "t:")
DAMAGES = [
    ("no header", 1, None, f"1: the header is not {HEADER!r}"),
    ("a row missing", 3, None, "3: the row of 7 programs where that of 6 belongs"),
    ("a field missing", 4, "7\t0\t154.00\t0.00\t154.00\t32.34",
     "4: 6 fields where 7 belong: '7\\t0\\t154.00\\t0.00\\t154.00\\t32.34'"),
    ("a decimal comma", 2, "5\t0\t125,00\t0.00\t125.00\t26.25\t151.25",
     "2: '125,00' is not an amount such as 12.34"),
    ("one decimal", 31, "34\t30\t600.10\t180.03\t420.07\t88.21\t508.3",
     "31: '508.3' is not an amount such as 12.34"),
    ("a count in words", 2, "five\t0\t125.00\t0.00\t125.00\t26.25\t151.25",
     "2: the count 'five' is not a whole number"),
    ("a percent sign", 12, "15\t5%\t315.00\t15.75\t299.25\t62.84\t362.09",
     "12: the percent '5%' is not a whole number"),
    ("an empty line at the end", 32, "", "32: 1 fields where 7 belong: ''"),
]


class FeeTableTest(unittest.TestCase):
    def setUp(self):
        with open(PATH, encoding="utf-8") as file:
            self.lines = file.read().split("\n")[:-1]
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def read(self, lines):
        path = os.path.join(self.folder.name, "t")
        with open(path, "w", encoding="utf-8") as file:
            file.write("".join(line + "\n" for line in lines))
        return fee_table.read(path), path

    def test_the_file_reads_whole(self):
        table, _ = self.read(self.lines)
        self.assertEqual(sorted(table), list(range(5, 35)))
        self.assertEqual(table[19]["Total"], self.lines[15].split("\t")[-1])

    def test_a_damaged_line_is_an_error_that_names_it(self):
        self.assertEqual(len(self.lines), 31)
        for why, number, replacement, message in DAMAGES:
            with self.subTest(why):
                lines = list(self.lines)
                if replacement is None:
                    del lines[number - 1]
                elif number > len(lines):
                    lines.append(replacement)
                else:
                    lines[number - 1] = replacement
                with self.assertRaises(fee_table.FeeTableError) as caught:
                    self.read(lines)
                path = os.path.join(self.folder.name, "t")
                self.assertEqual(str(caught.exception), f"{path}:{message}")


if __name__ == "__main__":
    unittest.main()
