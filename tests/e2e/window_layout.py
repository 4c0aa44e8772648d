"""The window's description (window/Velmora.layout), read for the scripts:
the window's caption, place and size, its fonts, every control, the item the
list opens with and the focus cycle with what each field shows and what
assistive technology calls it. It reads what the program's own reader
(formlayout) reads; layout-reader-test holds the two against each other.

As a command it prints facts of the window for the bash scripts:

Usage: window_layout.py FILE form               (left top width height of the window)
       window_layout.py FILE caption            (the window's caption, exactly)
       window_layout.py FILE control NAME       (left top width height of a control)
       window_layout.py FILE text NAME          (a control's text, exactly)
       window_layout.py FILE hint NAME          (a control's tool-tip)
       window_layout.py FILE selected           (the item the list opens with)
       window_layout.py FILE cycle              (the focus cycle's controls)
       window_layout.py FILE fields             (the cycle's fields and the fee's value each shows)
       window_layout.py FILE facts              (every fact, as velmora-layout prints them)
"""
import os
import re
import sys
from dataclasses import dataclass, field

PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "window",
                    "Velmora.layout")


class LayoutError(ValueError):
    pass


@dataclass
class Control:
    kind: str
    name: str
    left: int
    top: int
    width: int
    height: int
    font: str
    color: str
    text: str
    hint: str = ""
    cursor: str = ""


@dataclass
class Focus:
    control: str
    shows: str      # the fee's value, "" for none
    write: int      # the place in the order of writing, 0 for none
    name: str       # what assistive technology calls it
    named_by: str   # the caption's control that names it, "" where it has a name of its own
    unit: str       # the unit it is told, "" for none


@dataclass
class Layout:
    caption: str = ""
    bounds: tuple = (0, 0, 0, 0)
    font: str = ""
    color: str = ""
    fonts: dict = field(default_factory=dict)  # name -> (height, bold, color, face)
    controls: list = field(default_factory=list)  # from the bottom layer up
    selected: tuple = None  # (control, item)
    focus: list = field(default_factory=list)

    def control(self, name):
        for control in self.controls:
            if control.name == name:
                return control
        raise LayoutError(f"no control {name}")

    def fields(self):
        """The cycle's result fields, in focus order."""
        return [f for f in self.focus if f.shows]


def caption_as_name(caption):
    name = caption.strip(" ")
    return name[:-1] if name.endswith(":") else name


def words(line):
    """(text, quoted) for each word of a line."""
    result, i = [], 0
    while i < len(line):
        if line[i] == " ":
            i += 1
        elif line[i] != '"':
            end = line.find(" ", i)
            end = len(line) if end < 0 else end
            if '"' in line[i:end]:
                raise LayoutError(f"a quote inside the word {line[i:end]}")
            result.append((line[i:end], False))
            i = end
        else:
            text, i = "", i + 1
            while True:
                if i >= len(line):
                    raise LayoutError("a text without its closing quote")
                if line[i] == '"':
                    break
                if line[i] == "\\":
                    if line[i + 1:i + 2] not in ('"', "\\"):
                        raise LayoutError('a backslash that is not \\" or \\\\')
                    i += 1
                text += line[i]
                i += 1
            i += 1
            if i < len(line) and line[i] != " ":
                raise LayoutError(f'no blank after the text "{text}"')
            result.append((text, True))
    return result


def number(word, what):
    text, quoted = word
    if quoted or not text.isdigit() or not text.isascii():
        raise LayoutError(f"the {what} '{text}' is not a whole number")
    return int(text)


def name(word, what):
    if word[1]:
        raise LayoutError(f'the {what} "{word[0]}" is a text, not a name')
    return word[0]


def text(word, what):
    if not word[1]:
        raise LayoutError(f"the {what} {word[0]} is not in quotes")
    return word[0]


def expect(w, count, columns):
    if len(w) != count:
        raise LayoutError(f"{w[0][0]} takes {count - 1} words ({columns}), not {len(w) - 1}")


def bounds(w, first):
    return tuple(number(w[first + i], what) for i, what in
                 enumerate(("left", "top", "width", "height")))


def read_line(w, layout, focus_lines):
    keyword = name(w[0], "keyword")
    if keyword == "form":
        expect(w, 8, "left, top, width, height, font, color, caption")
        if layout.caption or layout.bounds != (0, 0, 0, 0):
            raise LayoutError("a second form line")
        layout.bounds = bounds(w, 1)
        layout.font, layout.color = name(w[5], "font"), name(w[6], "color")
        layout.caption = text(w[7], "caption")
        layout.form_seen = True
    elif keyword == "font":
        expect(w, 6, "name, height, weight, color, face")
        weight = name(w[3], "weight")
        if weight not in ("bold", "normal"):
            raise LayoutError(f"the weight {weight} is neither bold nor normal")
        font = name(w[1], "font's name")
        if font in layout.fonts:
            raise LayoutError(f"two fonts named {font}")
        layout.fonts[font] = (number(w[2], "height"), weight == "bold", name(w[4], "color"),
                              text(w[5], "face"))
    elif keyword == "control":
        expect(w, 10, "kind, name, left, top, width, height, font, color, text")
        layout.controls.append(Control(name(w[1], "kind"), name(w[2], "name"), *bounds(w, 3),
                                       name(w[7], "font"), name(w[8], "color"),
                                       text(w[9], "text")))
    elif keyword in ("hint", "cursor"):
        expect(w, 3, "control, text" if keyword == "hint" else "control, cursor")
        control = name(w[1], "control")
        found = [c for c in layout.controls if c.name == control]
        if not found:
            raise LayoutError(f"no control {control} above this line")
        if keyword == "hint":
            found[0].hint = text(w[2], "hint")
        else:
            found[0].cursor = name(w[2], "cursor")
    elif keyword == "select":
        expect(w, 3, "control, item")
        if layout.selected:
            raise LayoutError("a second select line")
        layout.selected = (name(w[1], "control"), text(w[2], "item"))
    elif keyword == "focus":
        expect(w, 6, "control, shows, write, named by, unit")
        control = name(w[1], "control")
        shows = name(w[2], "value shown")
        shows = "" if shows == "-" else shows
        write = 0 if name(w[3], "write") == "-" else number(w[3], "write")
        if (shows == "") != (write == 0):
            raise LayoutError(f"{control}: a value shown without its place in writing, "
                              "or the other way round")
        unit = name(w[5], "unit")
        focus_lines.append((control, shows, write, w[4], "" if unit == "-" else unit))
    else:
        raise LayoutError(f"no line begins with {keyword}")


def parse(content, where):
    layout, focus_lines = Layout(), []
    layout.form_seen = False
    for number_, line in enumerate(content.split("\n"), start=1):
        try:
            if "\t" in line or "\r" in line:
                raise LayoutError("a tab or a carriage return")
            if not line.strip(" ") or line.lstrip(" ").startswith("#"):
                continue
            read_line(words(line), layout, focus_lines)
        except LayoutError as error:
            raise LayoutError(f"{where}:{number_}: {error}") from None
    try:
        if not layout.form_seen:
            raise LayoutError("no form line")
        check(layout, focus_lines)
    except LayoutError as error:
        raise LayoutError(f"{where}: {error}") from None
    return layout


def check(layout, focus_lines):
    """What the lines refer to exists, once; the order of writing has no gap."""
    def font(name_):
        if name_ not in layout.fonts:
            raise LayoutError(f"no font {name_}")
    font(layout.font)
    seen = set()
    for control in layout.controls:
        if control.name in seen:
            raise LayoutError(f"two controls named {control.name}")
        seen.add(control.name)
        font(control.font)
    if layout.selected:
        layout.control(layout.selected[0])
    for control, shows, write, (named_by, quoted), unit in focus_lines:
        layout.control(control)
        if any(f.control == control for f in layout.focus):
            raise LayoutError(f"{control} twice in the focus cycle")
        label = "" if quoted else named_by
        accessible = named_by if quoted else caption_as_name(layout.control(named_by).text)
        unit_text = caption_as_name(layout.control(unit).text) if unit else ""
        layout.focus.append(Focus(control, shows, write, accessible, label, unit_text))
    writes = sorted(f.write for f in layout.focus if f.write)
    if writes != list(range(1, len(writes) + 1)):
        raise LayoutError(f"the order of writing is not 1 to {len(writes)}")


def reading_order(layout):
    """The controls with text in the order a reader meets them, the screen's:
    line by line from the top, along each line from the left. Two controls
    share a line where the middle of either lies within the other's height;
    the panels that only fill their places are not read."""
    def middle_within(box, line):
        return 2 * line.top <= 2 * box.top + box.height < 2 * (line.top + line.height)

    shown = sorted((c for c in layout.controls if c.kind != "TPanel" or c.text),
                   key=lambda c: (c.top, c.left))
    read = []
    while shown:
        head = shown[0]
        line = [c for c in shown if c is head or middle_within(c, head)
                or middle_within(head, c)]
        read += sorted(line, key=lambda c: c.left)
        shown = [c for c in shown if c not in line]
    return read


def reader_name(layout, control):
    """What a reader calls a control: a control of the focus cycle as the
    window names it, the button by its tool-tip, a caption by its text."""
    for f in layout.focus:
        if f.control == control.name:
            return f.name
    return control.hint if control.kind == "TSpeedButton" else control.text


# What a blank result field is described by after its unit: the program's
# own text, stated once in the widgets (TAccessible.hpp).
def blank_field_note():
    header = os.path.join(os.path.dirname(PATH), "..", "widgets", "TAccessible.hpp")
    with open(header, encoding="utf-8") as file:
        found = re.search(r'kBlankFieldNote = "([^"\\]*)"', file.read())
    if not found:
        raise LayoutError(f"{header}: no kBlankFieldNote")
    return found.group(1)


def read(path=PATH):
    with open(path, encoding="utf-8", newline="") as file:
        return parse(file.read(), path)


def facts(layout):
    """The lines velmora-layout prints for the same description."""
    lines = ["\t".join(["form", *map(str, layout.bounds), layout.font, layout.color,
                        layout.caption])]
    for font, (height, bold, color, face) in layout.fonts.items():
        lines.append("\t".join(["font", font, str(height), "bold" if bold else "normal", color,
                                face]))
    for c in layout.controls:
        lines.append("\t".join(["control", c.kind, c.name, str(c.left), str(c.top), str(c.width),
                                str(c.height), c.font, c.color, c.text, c.hint, c.cursor]))
    if layout.selected:
        lines.append("\t".join(["select", *layout.selected]))
    for f in layout.focus:
        lines.append("\t".join(["focus", f.control, f.shows, str(f.write), f.name, f.named_by,
                                f.unit]))
    return "".join(line + "\n" for line in lines)


def main(argv):
    if len(argv) < 3:
        sys.exit("\n".join(line.strip() for line in __doc__.splitlines() if "Usage" in line
                           or line.startswith("       ")))
    try:
        layout = read(argv[1])
        what, args = argv[2], argv[3:]
        if what == "form" and not args:
            print(*layout.bounds)
        elif what == "caption" and not args:
            print(layout.caption)
        elif what == "control" and len(args) == 1:
            c = layout.control(args[0])
            print(c.left, c.top, c.width, c.height)
        elif what in ("text", "hint") and len(args) == 1:
            print(getattr(layout.control(args[0]), what))
        elif what == "selected" and not args:
            print(layout.selected[1])
        elif what == "cycle" and not args:
            print(" ".join(f.control for f in layout.focus))
        elif what == "fields" and not args:
            print(" ".join(f"{f.control}:{f.shows}" for f in layout.fields()))
        elif what == "facts" and not args:
            sys.stdout.write(facts(layout))
        else:
            sys.exit(f"window_layout.py: no such question: {' '.join(argv[2:])}")
    except (OSError, LayoutError) as error:
        sys.exit(f"window_layout.py: {error}")


if __name__ == "__main__":
    main(sys.argv)
