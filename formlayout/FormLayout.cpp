/*
 * Turns a description's text into a TFormLayout and answers questions about the result. Parse cuts
 * the text into lines, Words cuts a line into words and ReadLine files them in the layout;
 * CheckReferences then goes over the whole layout, since most lines may name things that come
 * later. The helpers report a problem as ELineError, and Parse turns it into an ELayoutError with
 * the text's name and, while reading lines, the line number. The lookups and accessible names work
 * on the finished layout and expect its references to resolve.
 */
#include "FormLayout.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace formlayout {

namespace {

// Quoted survives after the quotes are stripped, so Name and Text can each insist on their own
// form, and an empty text still counts as a word.
struct TWord {
  std::string Text;
  bool Quoted = false;
};

// Thrown inside the reading of one line; the reader adds where.
struct ELineError {
  std::string What;
};

// ELineError has no std::exception base, so a handler for that type would miss it: whatever calls
// Fail has to run inside one of Parse's try blocks.
[[noreturn]] void Fail(std::string what) {
  throw ELineError{std::move(what)};
}

// The words of a line: runs of anything but blanks, or texts in quotes.
std::vector<TWord> Words(std::string_view line) {
  std::vector<TWord> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    TWord word;
    if (line[i] != '"') {
      while (i < line.size() && line[i] != ' ') {
        if (line[i] == '"') Fail("a quote inside the word " + word.Text);
        word.Text += line[i++];
      }
    } else {
      word.Quoted = true;
      // Starts after the opening quote and stops on the closing one, which the ++i below the loop
      // steps over. Blanks in between belong to the text.
      for (++i;; ++i) {
        if (i >= line.size()) Fail("a text without its closing quote");
        if (line[i] == '"') break;
        // The backslash is dropped and the next character taken as it is, so a\"b gives a"b and
        // the escaped quote does not end the text. The length is tested first, as a backslash may
        // end the line.
        if (line[i] == '\\') {
          if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\'))
            Fail("a backslash that is not \\\" or \\\\");
          ++i;
        }
        word.Text += line[i];
      }
      ++i;
      if (i < line.size() && line[i] != ' ') Fail("no blank after the text \"" + word.Text + "\"");
    }
    words.push_back(std::move(word));
  }
  return words;
}

// from_chars stops at the first character it cannot use, so 12px is caught by stop != end; a
// number too large for int is caught by the error code, and -5, which it does read, by the sign
// test.
int Number(const TWord& word, const char* what) {
  int value = 0;
  const char* end = word.Text.data() + word.Text.size();
  const auto [stop, error] = std::from_chars(word.Text.data(), end, value);
  if (word.Quoted || word.Text.empty() || error != std::errc() || stop != end || value < 0)
    Fail(std::string("the ") + what + " '" + word.Text + "' is not a whole number");
  return value;
}

// A name, never a text in quotes.
const std::string& Name(const TWord& word, const char* what) {
  if (word.Quoted)
    Fail(std::string("the ") + what + " \"" + word.Text + "\" is a text, not a name");
  return word.Text;
}

const std::string& Text(const TWord& word, const char* what) {
  if (!word.Quoted) Fail(std::string("the ") + what + " " + word.Text + " is not in quotes");
  return word.Text;
}

// count includes the keyword, while the message leaves it out: 8 for a form line is reported as 7
// words. ReadLine calls this before it indexes past w[0]; w[0] itself exists because Parse skips
// blank lines.
void Expect(const std::vector<TWord>& words, std::size_t count, const char* columns) {
  if (words.size() != count)
    Fail(words[0].Text + " takes " + std::to_string(count - 1) + " words (" + columns + "), not " +
         std::to_string(words.size() - 1));
}

// The caller must have checked that four words follow from first. Braces evaluate from left to
// right, so the leftmost bad number is the one reported.
TRect Bounds(const std::vector<TWord>& w, std::size_t first) {
  return {Number(w[first], "left"), Number(w[first + 1], "top"), Number(w[first + 2], "width"),
          Number(w[first + 3], "height")};
}

// Reads one line into the layout; what it refers to is checked at the end.
void ReadLine(const std::vector<TWord>& w, TFormLayout& layout, bool& formSeen) {
  const std::string& keyword = Name(w[0], "keyword");
  if (keyword == "form") {
    Expect(w, 8, "left, top, width, height, font, color, caption");
    if (formSeen) Fail("a second form line");
    formSeen = true;
    layout.Bounds = Bounds(w, 1);
    layout.Font = Name(w[5], "font");
    layout.Color = Name(w[6], "color");
    layout.Caption = Text(w[7], "caption");
  } else if (keyword == "font") {
    Expect(w, 6, "name, height, weight, color, face");
    const std::string& weight = Name(w[3], "weight");
    if (weight != "bold" && weight != "normal")
      Fail("the weight " + weight + " is neither bold nor normal");
    layout.Fonts.push_back({Name(w[1], "font's name"), Number(w[2], "height"), weight == "bold",
                            Name(w[4], "color"), Text(w[5], "face")});
  } else if (keyword == "control") {
    Expect(w, 10, "kind, name, left, top, width, height, font, color, text");
    layout.Controls.push_back({Name(w[1], "kind"), Name(w[2], "name"), Bounds(w, 3),
                               Name(w[7], "font"), Name(w[8], "color"), Text(w[9], "text"), "",
                               ""});
  } else if (keyword == "hint" || keyword == "cursor") {
    Expect(w, 3, keyword == "hint" ? "control, text" : "control, cursor");
    const std::string& name = Name(w[1], "control");
    const auto control = std::find_if(layout.Controls.begin(), layout.Controls.end(),
                                      [&](const TControlLine& c) { return c.Name == name; });
    // A hint or cursor is stored in the control's own entry, so that control has to be read
    // already. The other references wait for CheckReferences and may point forward.
    if (control == layout.Controls.end()) Fail("no control " + name + " above this line");
    if (keyword == "hint")
      control->Hint = Text(w[2], "hint");
    else
      control->Cursor = Name(w[2], "cursor");
  } else if (keyword == "select") {
    Expect(w, 3, "control, item");
    if (layout.Selected) Fail("a second select line");
    layout.Selected = TSelection{Name(w[1], "control"), Text(w[2], "item")};
  } else if (keyword == "focus") {
    Expect(w, 6, "control, shows, write, named by, unit");
    TFocusLine line;
    line.Control = Name(w[1], "control");
    const std::string& shows = Name(w[2], "value shown");
    if (shows != "-") line.Shows = shows;
    if (Name(w[3], "write") != "-") line.Write = Number(w[3], "write");
    // Both or neither: "- -" passes, while a value with "-" or 0 for its place fails, and so does
    // a place without a value. InWritingOrder can therefore select by Write alone.
    if (line.Shows.empty() != (line.Write == 0))
      Fail(line.Control + ": a value shown without its place in writing, or the other way round");
    // A quoted word is the name itself; a bare one is a control whose text supplies the name, and
    // only that kind is looked up later.
    line.NamedBy = w[4].Text;
    line.Named = w[4].Quoted;
    if (Name(w[5], "unit") != "-") line.Unit = w[5].Text;
    layout.Focus.push_back(std::move(line));
  } else {
    Fail("no line begins with " + keyword);
  }
}

// What the lines refer to exists, once; the order of writing has no gap.
void CheckReferences(const TFormLayout& layout) {
  // Fonts and controls share this set. The "font " prefix keeps them apart, because a control's
  // name is a bare word and cannot contain a blank.
  std::set<std::string> names;
  for (const TFontLine& font : layout.Fonts)
    if (!names.insert("font " + font.Name).second) Fail("two fonts named " + font.Name);
  // Called only for the exception it throws when the name is missing, as are the other lookups
  // here whose result is dropped.
  layout.FontNamed(layout.Font);
  for (const TControlLine& control : layout.Controls) {
    if (!names.insert(control.Name).second) Fail("two controls named " + control.Name);
    layout.FontNamed(control.Font);
  }
  if (layout.Selected) layout.Control(layout.Selected->Control);
  std::set<std::string> cycle;
  std::vector<int> writes;
  for (const TFocusLine& line : layout.Focus) {
    layout.Control(line.Control);
    if (!cycle.insert(line.Control).second) Fail(line.Control + " twice in the focus cycle");
    if (!line.Named) layout.Control(line.NamedBy);
    if (!line.Unit.empty()) layout.Control(line.Unit);
    if (line.Write) writes.push_back(line.Write);
  }
  std::sort(writes.begin(), writes.end());
  // Once sorted, the places must equal 1, 2, 3 and so on, which catches gaps and duplicates alike:
  // 1, 3 fails at the second entry, and 1, 2, 2 at the third, where 3 is due.
  for (std::size_t i = 0; i < writes.size(); ++i)
    if (writes[i] != static_cast<int>(i) + 1)
      Fail("the order of writing is not 1 to " + std::to_string(writes.size()));
}

}  // namespace

// The reference points into Controls, so it lasts only as long as the layout and until that vector
// changes. A missing name throws; there is no null result to test for.
const TControlLine& TFormLayout::Control(std::string_view name) const {
  for (const TControlLine& control : Controls)
    if (control.Name == name) return control;
  throw ELayoutError("no control " + std::string(name));
}

const TFontLine& TFormLayout::FontNamed(std::string_view name) const {
  for (const TFontLine& font : Fonts)
    if (font.Name == name) return font;
  throw ELayoutError("no font " + std::string(name));
}

// Blanks go first, then a single colon, so "  Fee: " gives "Fee" but "Fee::" keeps one colon. A
// caption of blanks alone gives an empty name.
std::string CaptionAsName(std::string_view caption) {
  const std::size_t first = caption.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  caption = caption.substr(first, caption.find_last_not_of(' ') - first + 1);
  if (caption.ends_with(':')) caption.remove_suffix(1);
  return std::string(caption);
}

std::string TFormLayout::AccessibleName(const TFocusLine& line) const {
  return line.Named ? line.NamedBy : CaptionAsName(Control(line.NamedBy).Text);
}

std::string TFormLayout::AccessibleUnit(const TFocusLine& line) const {
  return line.Unit.empty() ? std::string() : CaptionAsName(Control(line.Unit).Text);
}

// Returns copies and leaves Focus in its cycle order. Places are unique in a parsed layout, so the
// unstable sort still has one possible result.
std::vector<TFocusLine> TFormLayout::InWritingOrder() const {
  std::vector<TFocusLine> fields;
  std::copy_if(Focus.begin(), Focus.end(), std::back_inserter(fields),
               [](const TFocusLine& line) { return line.Write > 0; });
  std::sort(fields.begin(), fields.end(),
            [](const TFocusLine& a, const TFocusLine& b) { return a.Write < b.Write; });
  return fields;
}

TFormLayout Parse(std::string_view text, const std::string& name) {
  TFormLayout layout;
  bool formSeen = false;
  int number = 0;
  const auto where = [&](int line) { return name + ":" + std::to_string(line) + ": "; };
  while (!text.empty()) {
    // Counted before anything is skipped, so blank lines and comments keep the reported numbers in
    // step with the text.
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline takes all that remains; a final newline does not produce an
    // extra empty line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    try {
      // Tested before comments are skipped, so a tab in a comment fails too. With no tabs in any
      // value, the columns Facts writes stay unambiguous.
      if (line.find_first_of("\t\r") != std::string_view::npos) Fail("a tab or a carriage return");
      const std::size_t first = line.find_first_not_of(' ');
      if (first == std::string_view::npos || line[first] == '#') continue;  // blank, or a comment
      ReadLine(Words(line), layout, formSeen);
    } catch (const ELineError& error) {
      throw ELayoutError(where(number) + error.What);
    }
  }
  try {
    if (!formSeen) Fail("no form line");
    CheckReferences(layout);
  } catch (const ELineError& error) {
    // These problems concern the text as a whole, so only its name is put in front. The second
    // handler does the same for the lookups, which throw ELayoutError without it.
    throw ELayoutError(name + ": " + error.What);
  } catch (const ELayoutError& error) {
    throw ELayoutError(name + ": " + error.what());
  }
  return layout;
}

TFormLayout Read(const std::string& path) {
  // Binary mode keeps carriage returns from being translated away on Windows before Parse can
  // refuse them.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ELayoutError(path + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return Parse(text, path);
}

// Absent hints, cursors and values leave empty columns, a missing place is written as 0, and the
// select line is left out if nothing is selected. Names are resolved here, so an unknown caption
// control throws.
std::string Facts(const TFormLayout& l) {
  std::ostringstream out;
  const auto rect = [](const TRect& r) {
    return std::to_string(r.Left) + '\t' + std::to_string(r.Top) + '\t' + std::to_string(r.Width) +
           '\t' + std::to_string(r.Height);
  };
  out << "form\t" << rect(l.Bounds) << '\t' << l.Font << '\t' << l.Color << '\t' << l.Caption
      << '\n';
  for (const TFontLine& f : l.Fonts)
    out << "font\t" << f.Name << '\t' << f.Height << '\t' << (f.Bold ? "bold" : "normal") << '\t'
        << f.Color << '\t' << f.Face << '\n';
  for (const TControlLine& c : l.Controls)
    out << "control\t" << c.Kind << '\t' << c.Name << '\t' << rect(c.Bounds) << '\t' << c.Font
        << '\t' << c.Color << '\t' << c.Text << '\t' << c.Hint << '\t' << c.Cursor << '\n';
  if (l.Selected) out << "select\t" << l.Selected->Control << '\t' << l.Selected->Item << '\n';
  for (const TFocusLine& f : l.Focus)
    out << "focus\t" << f.Control << '\t' << f.Shows << '\t' << f.Write << '\t'
        << l.AccessibleName(f) << '\t' << (f.Named ? "" : f.NamedBy) << '\t' << l.AccessibleUnit(f)
        << '\n';
  return out.str();
}

}  // namespace formlayout
