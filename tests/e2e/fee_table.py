"""The fee table the tests expect, read from its data file: a header line
that names the columns (Count, then the fee's texts by the names the window's
description uses for them), then one tab-separated line per count, each
count one more than the one before. A line that is not so is an error that names it,
so that a damaged file fails the tests instead of thinning them.

As a command it prints the texts of one count in the columns asked for,
separated by blanks:

Usage: fee_table.py FILE COUNT COLUMN...   (fee_table.py TABLE 19 Total -> 419.84)
"""
import re
import sys

WHOLE = re.compile(r"[0-9]{1,9}")
AMOUNT = re.compile(r"[0-9]{1,9}\.[0-9]{2}")  # euros as the window shows them


class FeeTableError(ValueError):
    pass


def parse_row(line, columns, expected_count):
    """The row's texts by column; what is wrong is raised without the line."""
    fields = line.split("\t")
    if len(fields) != len(columns):
        raise FeeTableError(f"{len(fields)} fields where {len(columns)} belong: {line!r}")
    count, *texts = fields
    if not WHOLE.fullmatch(count):
        raise FeeTableError(f"the count {count!r} is not a whole number")
    if expected_count is not None and int(count) != expected_count:
        raise FeeTableError(f"the row of {count} programs where that of {expected_count} belongs")
    for column, text in zip(columns[1:], texts):
        percent = column.endswith("Percent")
        if not (WHOLE if percent else AMOUNT).fullmatch(text):
            raise FeeTableError(f"the percent {text!r} is not a whole number" if percent
                                else f"{text!r} is not an amount such as 12.34")
    return dict(zip(columns, fields))


def read(path):
    """count (int) -> {column: text} for every row of the file."""
    with open(path, encoding="utf-8", newline="") as file:
        lines = file.read().split("\n")
    if lines[-1] == "":
        lines.pop()  # the end of the last line
    columns = lines[0].split("\t") if lines else []
    if columns[:1] != ["Count"] or len(columns) < 2 or len(set(columns)) != len(columns):
        raise FeeTableError(f"{path}:1: the header is not Count and the texts' names")
    table = {}
    for number, line in enumerate(lines[1:], start=2):
        expected = None if not table else max(table) + 1
        try:
            row = parse_row(line, columns, expected)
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
    unknown = [c for c in columns if c not in next(iter(table.values()))]
    if unknown or not count.isdigit() or int(count) not in table:
        sys.exit(f"fee_table.py: no such count or column: {count} {' '.join(columns)}")
    print(" ".join(table[int(count)][c] for c in columns))


if __name__ == "__main__":
    main(sys.argv)
