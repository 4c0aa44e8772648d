"""The fee table the tests expect, read from its data file: a header line
that names the columns, then one tab-separated line per count, each count one
more than the one before. A line that is not so is an error that names it,
so that a damaged file fails the tests instead of thinning them.

As a command it prints the texts of one count in the columns asked for,
separated by blanks:

Usage: fee_table.py FILE COUNT COLUMN...   (fee_table.py TABLE 19 Total -> 419.84)
"""
import re
import sys

COLUMNS = ("Count", "DiscountPercent", "CostWithoutDiscount", "DiscountAmount",
           "CostWithDiscount", "VatAmount", "Total")
WHOLE = re.compile(r"[0-9]{1,9}")
AMOUNT = re.compile(r"[0-9]{1,9}\.[0-9]{2}")  # euros as the window shows them


class FeeTableError(ValueError):
    pass


def parse_row(line, expected_count):
    """The row's texts by column; what is wrong is raised without the line."""
    fields = line.split("\t")
    if len(fields) != len(COLUMNS):
        raise FeeTableError(f"{len(fields)} fields where {len(COLUMNS)} belong: {line!r}")
    count, percent, *amounts = fields
    if not WHOLE.fullmatch(count):
        raise FeeTableError(f"the count {count!r} is not a whole number")
    if expected_count is not None and int(count) != expected_count:
        raise FeeTableError(f"the row of {count} programs where that of {expected_count} belongs")
    if not WHOLE.fullmatch(percent):
        raise FeeTableError(f"the percent {percent!r} is not a whole number")
    for amount in amounts:
        if not AMOUNT.fullmatch(amount):
            raise FeeTableError(f"{amount!r} is not an amount such as 12.34")
    return dict(zip(COLUMNS, fields))


def read(path):
    """count (int) -> {column: text} for every row of the file."""
    with open(path, encoding="utf-8", newline="") as file:
        lines = file.read().split("\n")
    if lines[-1] == "":
        lines.pop()  # the end of the last line
    if not lines or lines[0] != "\t".join(COLUMNS):
        raise FeeTableError(f"{path}:1: the header is not {chr(9).join(COLUMNS)!r}")
    table = {}
    for number, line in enumerate(lines[1:], start=2):
        expected = None if not table else max(table) + 1
        try:
            row = parse_row(line, expected)
        except FeeTableError as error:
            raise FeeTableError(f"{path}:{number}: {error}") from None
        table[int(row["Count"])] = row
    if not table:
        raise FeeTableError(f"{path}:2: no rows")
    return table


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    path, count, columns = argv[1], argv[2], argv[3:]
    try:
        table = read(path)
    except (OSError, FeeTableError) as error:
        sys.exit(f"fee_table.py: {error}")
    unknown = [c for c in columns if c not in COLUMNS]
    if unknown or not count.isdigit() or int(count) not in table:
        sys.exit(f"fee_table.py: no such count or column: {count} {' '.join(columns)}")
    print(" ".join(table[int(count)][c] for c in columns))


if __name__ == "__main__":
    main(sys.argv)
