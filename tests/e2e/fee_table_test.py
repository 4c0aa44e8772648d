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


def damages(lines):
    """(why, line (1 is the header), its replacement (None takes it out), the
    error after "t:"), made of the file's own lines."""
    last = len(lines)
    first = int(lines[1].split("\t")[0])
    row = [line.split("\t") for line in lines]
    # The first amount's and the first percentage's field.
    amount = next(i for i, name in enumerate(row[0]) if i and not name.endswith("Percent"))
    percent = next(i for i, name in enumerate(row[0]) if name.endswith("Percent"))
    comma = list(row[1])
    comma[amount] = comma[amount].replace(".", ",")
    return [
        ("no header", 1, None, "1: the header is not Count and the texts' names"),
        ("a row missing", 3, None,
         f"3: the row of {first + 2} programs where that of {first + 1} belongs"),
        ("a field missing", 4, "\t".join(row[3][:-1]),
         f"4: {len(row[3]) - 1} fields where {len(row[3])} belong: {chr(9).join(row[3][:-1])!r}"),
        ("a decimal comma", 2, "\t".join(comma),
         f"2: {comma[amount]!r} is not an amount such as 12.34"),
        ("one decimal", last, lines[-1][:-1], f"{last}: {row[-1][-1][:-1]!r} is not an amount "
         "such as 12.34"),
        ("a count in words", 2, "\t".join(["five"] + row[1][1:]),
         "2: the count 'five' is not a whole number"),
        ("a percent sign", 12, "\t".join(row[11][:percent] + [row[11][percent] + "%"]
                                          + row[11][percent + 1:]),
         f"12: the percent {row[11][percent] + '%'!r} is not a whole number"),
        ("an empty line at the end", last + 1, "",
         f"{last + 1}: 1 fields where {len(row[0])} belong: ''"),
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
        counts = [int(line.split("\t")[0]) for line in self.lines[1:]]
        self.assertEqual(sorted(table), counts)
        self.assertEqual(counts, list(range(counts[0], counts[-1] + 1)))
        self.assertEqual(table[counts[14]]["Total"], self.lines[15].split("\t")[-1])

    def test_a_damaged_line_is_an_error_that_names_it(self):
        for why, number, replacement, message in damages(self.lines):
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
