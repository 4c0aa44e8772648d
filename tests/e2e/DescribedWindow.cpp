// The window as its description draws it, compared with what a real X
// server shows. The expected picture is painted here from the window's
// description (its controls, fonts and colors, read from its file), the fee
// table's texts, the bevel rules, the caption rows and their alignment, the
// list's look and the button's picture; nothing of the program's own painting
// is used. Each text is compared glyph for glyph with the text drawn in the
// face at the described place, in the described color, on the described
// ground.
//
// Usage (on the X server, the client area's top-left at X Y on the screen):
//   described-window window X Y W H  the window as it opens, the focus in the list
//   described-window pressed X Y   the calculate button held down
//   described-window list X Y      the opened list below the control
//   described-window tooltip X Y   the button's tool-tip, the pointer at X Y
//   described-window errorbox X Y W H  the error box of a failed conversion of "3,5"
//   described-window compare-test  the comparison itself, on any platform
// Exit status 0 when the screen shows what is described, 1 with the
// differences on standard error.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <optional>

#include "DescribedButtonPicture.hpp"
#include "FeeLibrary.hpp"
#include "FeeTableFile.hpp"
#include "FormLayout.hpp"

#if !defined(VELMORA_LAYOUT) || !defined(VELMORA_FEE_TABLE)
#error "VELMORA_LAYOUT and VELMORA_FEE_TABLE name the window's description and the fee table"
#endif

namespace {

// The desktop's colors, by the names the layout uses.
struct Colors {
  QColor face, window, highlight, shadow, darkest, infoBk, infoText, selection, selectedText;
  QColor navy{0, 0, 128}, white{255, 255, 255}, black{0, 0, 0};
};

Colors DesktopColors() {
  const QPalette p = QGuiApplication::palette();
  return {p.color(QPalette::Button),         p.color(QPalette::Base),
          p.color(QPalette::Light),          p.color(QPalette::Dark),
          p.color(QPalette::Shadow),         p.color(QPalette::ToolTipBase),
          p.color(QPalette::ToolTipText),    p.color(QPalette::Highlight),
          p.color(QPalette::HighlightedText)};
}

const formlayout::TFormLayout& Description() {
  static const formlayout::TFormLayout layout = formlayout::Read(VELMORA_LAYOUT);
  return layout;
}

QRect Bounds(const formlayout::TControlLine& control) {
  const formlayout::TRect& r = control.Bounds;
  return {r.Left, r.Top, r.Width, r.Height};
}

// The face a font of the description names where it is installed, else the
// one that stands in for the classic face.
QFont Face(const formlayout::TFontLine& described) {
  const QString face = QString::fromStdString(described.Face);
  QFont font(QFontDatabase::families().contains(face) ? face
                                                      : QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(described.Height);
  font.setBold(described.Bold);
  return font;
}

QFont Face(std::string_view name) {
  return Face(Description().FontNamed(name));
}

// The window's own font.
QFont Face() {
  return Face(Description().Font);
}

QString TextOf(const std::string& text) {
  return QString::fromStdString(text);
}

int OpeningCount() {
  return std::stoi(Description().Selected.value().Item);
}

// A text as it is described: its line, how it stands in the line, and
// the colors of its ink and its ground.
struct Text {
  QString text;
  QFont font;
  QRect line;
  Qt::Alignment alignment;
  QColor ink, ground;
};

// The expected picture with the texts it holds, and the pixels (the texts'
// ink boxes) that are compared by their box rather than one by one.
class Expected {
 public:
  Expected(QSize size, const Colors& colors) : image_(size, QImage::Format_RGB32), c_(colors) {
    image_.fill(c_.face);
  }

  const QImage& Image() const { return image_; }
  const QList<Text>& Texts() const { return texts_; }

  void Fill(QRect r, QColor color) { QPainter(&image_).fillRect(r, color); }
  void Pixel(int x, int y, QColor color) { Fill({x, y, 1, 1}, color); }

  // Raised, one pixel: lit top and left, shaded bottom and right, the shadow
  // taking the two corners between them.
  void Panel(QRect r) {
    Fill(r, c_.face);
    Fill({r.left(), r.top(), r.width(), 1}, c_.highlight);
    Fill({r.left(), r.top(), 1, r.height()}, c_.highlight);
    Fill({r.left(), r.bottom(), r.width(), 1}, c_.shadow);
    Fill({r.right(), r.top(), 1, r.height()}, c_.shadow);
  }

  // Sunken, two pixels deep: outside shadow above and left, highlight below
  // and right; inside darkest shadow above and left, face below and right;
  // the lower and right edges take the corners between.
  void Sunken(QRect r, QColor ground) {
    Fill(r, ground);
    Edge(r, c_.shadow, c_.highlight);
    Edge(r.adjusted(1, 1, -1, -1), c_.darkest, c_.face);
  }

  // The calculate button, 25 x 25, with its picture at (4, 4), or pressed at (5, 5).
  void Button(QPoint at, bool pressed) {
    const QRect r(at, QSize(25, 25));
    Fill(r, c_.face);
    if (pressed) {
      Fill({r.left(), r.bottom(), 25, 1}, c_.highlight);
      Fill({r.right(), r.top(), 1, 25}, c_.highlight);
      Fill({r.left() + 1, r.top() + 1, 23, 1}, c_.shadow);
      Fill({r.left() + 1, r.top() + 1, 1, 23}, c_.shadow);
      Fill({r.left(), r.top(), 25, 1}, c_.darkest);
      Fill({r.left(), r.top(), 1, 25}, c_.darkest);
    } else {
      Fill({r.left(), r.bottom(), 25, 1}, c_.darkest);
      Fill({r.right(), r.top(), 1, 25}, c_.darkest);
      Fill({r.left() + 1, r.bottom() - 1, 23, 1}, c_.shadow);
      Fill({r.right() - 1, r.top() + 1, 1, 23}, c_.shadow);
      Fill({r.left(), r.top(), 24, 1}, c_.highlight);
      Fill({r.left(), r.top(), 1, 24}, c_.highlight);
    }
    const QPoint picture = at + (pressed ? QPoint(5, 5) : QPoint(4, 4));
    const QRgb transparent = DescribedButtonPixel(15, 0);
    for (int row = 0; row < 16; ++row)
      for (int column = 0; column < 16; ++column)
        if (DescribedButtonPixel(row, column) != transparent)
          Pixel(picture.x() + column, picture.y() + row, DescribedButtonPixel(row, column));
  }

  // The closed list: sunken on white, its text four pixels in and centred
  // down the field, a raised arrow button of 16 pixels at the right inside
  // the border with a solid arrow of rows 7, 5, 3 and 1, and, with the focus,
  // a dotted rectangle around the text field.
  void ClosedList(QRect r, const QString& text, bool focused) {
    Sunken(r, c_.white);
    const QRect button(r.right() - 17, r.top() + 2, 16, r.height() - 4);
    Fill(button, c_.face);
    Fill({button.left() + 1, button.top() + 1, 13, 1}, c_.highlight);
    Fill({button.left() + 1, button.top() + 1, 1, button.height() - 2}, c_.highlight);
    Fill({button.left() + 1, button.bottom() - 1, 14, 1}, c_.shadow);
    Fill({button.right() - 1, button.top() + 1, 1, button.height() - 1}, c_.shadow);
    Fill({button.left(), button.bottom(), 16, 1}, c_.darkest);
    Fill({button.right(), button.top(), 1, button.height()}, c_.darkest);
    for (int row = 0; row < 4; ++row)
      Fill({button.left() + 4 + row, button.top() + 6 + row, 7 - 2 * row, 1}, c_.navy);
    const QRect field(r.left() + 3, r.top() + 3, r.width() - 22, r.height() - 6);
    AddText({text,
             Face(),
             {r.left() + 4, r.top() + 4, field.width() - 2, 13},
             Qt::AlignLeft,
             c_.navy,
             c_.white});
    if (focused) Dotted(field, c_.black);
  }

  // A focus rectangle: every other pixel of its edges, from the second.
  void Dotted(QRect r, QColor color) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const bool edge = y == r.top() || y == r.bottom() || x == r.left() || x == r.right();
        if (edge && (x - r.left() + y - r.top()) % 2) Pixel(x, y, color);
      }
  }

  void AddText(const Text& text) { texts_ << text; }

 private:
  void Edge(QRect r, QColor upper, QColor lower) {
    Fill({r.left(), r.top(), r.width(), 1}, upper);
    Fill({r.left(), r.top(), 1, r.height()}, upper);
    Fill({r.left(), r.bottom(), r.width(), 1}, lower);
    Fill({r.right(), r.top(), 1, r.height()}, lower);
  }

  QImage image_;
  Colors c_;
  QList<Text> texts_;
};

// A text drawn alone on its ground.
QImage Drawn(const Text& text, QSize size) {
  QImage scratch(size, QImage::Format_RGB32);
  scratch.fill(text.ground);
  QPainter p(&scratch);
  p.setFont(text.font);
  p.setPen(text.ink);
  p.drawText(text.line, text.alignment | Qt::AlignTop | Qt::TextSingleLine, text.text);
  return scratch;
}

// The pixels a text's ink covers.
QRect InkBox(const Text& text, QSize size) {
  const QImage scratch = Drawn(text, size);
  QRect box;
  for (int y = text.line.top(); y <= text.line.bottom(); ++y)
    for (int x = text.line.left(); x <= text.line.right(); ++x)
      if (scratch.pixelColor(x, y) != text.ground) box |= QRect(x, y, 1, 1);
  return box;
}

QString Name(QColor c) {
  return c.name();
}

// Compares the screen's picture with the expected one; returns the
// differences. A text's line is compared with the text drawn alone, glyph
// for glyph: a wrong character shows even where it is as wide as the right one.
QStringList Compare(const QImage& shown, const Expected& expected) {
  QStringList faults;
  QImage exempt(shown.size(), QImage::Format_Mono);
  exempt.fill(0);
  for (const Text& text : expected.Texts()) {
    const QImage drawn = Drawn(text, shown.size());
    const QRect line = text.line & shown.rect();
    int differ = 0;
    QPoint first;
    for (int y = line.top(); y <= line.bottom(); ++y)
      for (int x = line.left(); x <= line.right(); ++x) {
        // What the expected picture draws there itself (a focus rectangle) is no text.
        if (expected.Image().pixelColor(x, y) != text.ground) continue;
        exempt.setPixel(x, y, 1);
        if (shown.pixel(x, y) != drawn.pixel(x, y) && !differ++) first = {x, y};
      }
    if (differ)
      faults << QStringLiteral(
                    "\"%1\": %2 pixels differ from its glyphs in %3 on %4, the first "
                    "at %5,%6: %7, described %8")
                    .arg(text.text)
                    .arg(differ)
                    .arg(Name(text.ink), Name(text.ground))
                    .arg(first.x())
                    .arg(first.y())
                    .arg(Name(shown.pixelColor(first)), Name(drawn.pixelColor(first)));
  }
  int differ = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (exempt.pixelIndex(x, y) || shown.pixel(x, y) == expected.Image().pixel(x, y)) continue;
      if (differ++ < 12)
        faults << QStringLiteral("pixel %1,%2: %3, described %4")
                      .arg(x)
                      .arg(y)
                      .arg(Name(shown.pixelColor(x, y)), Name(expected.Image().pixelColor(x, y)));
    }
  if (differ > 12) faults << QStringLiteral("... %1 pixels differ in all").arg(differ);
  return faults;
}

// The window's client area as it opens: the controls of the description
// from the bottom layer up, the fields with the fee table's texts of the
// count the list opens with, the face beyond them.
Expected OpenedWindow(QSize client, const Colors& colors, bool focusInList) {
  Expected d(client, colors);
  const QColor navy = colors.navy, face = colors.face;
  const formlayout::TFormLayout& w = Description();
  const fee::TFeeTexts opening =
      ReadFeeTable(VELMORA_FEE_TABLE).at(OpeningCount() - fee::kFirstCount).Texts;
  const auto shown = [&](const std::string& control) {
    for (const formlayout::TFocusLine& field : w.Focus)
      if (field.Control == control && !field.Shows.empty())
        return TextOf(fee::TextOf(opening, field.Shows));
    return QString();
  };
  const auto ground = [&](const std::string& color) {
    return color == "clWhite" ? colors.white : color == "clWindow" ? colors.window : face;
  };
  for (const formlayout::TControlLine& c : w.Controls) {
    const QRect r = Bounds(c);
    const QString text = TextOf(c.Text);
    const QFont font = Face(c.Font);
    if (c.Kind == "TLabel") {
      const QFontMetrics metrics(font);
      d.AddText({text,
                 font,
                 {r.left(), r.top(), metrics.horizontalAdvance(text), metrics.height()},
                 Qt::AlignLeft,
                 navy,
                 face});
    } else if (c.Kind == "TSpeedButton") {
      d.Button(r.topLeft(), false);
    } else if (c.Kind == "TEdit") {
      d.Sunken(r, ground(c.Color));
      // One line of the face, in the middle of the field: 4 pixels in for
      // the classic face's 13-pixel line in a 21-pixel field.
      const int line = QFontMetrics(font).height();
      d.AddText({shown(c.Name),
                 font,
                 {r.left() + 4, r.top() + (r.height() - line + 1) / 2, r.width() - 8, line},
                 Qt::AlignLeft,
                 navy,
                 ground(c.Color)});
    } else if (c.Kind == "TPanel") {
      d.Panel(r);
      if (text.isEmpty()) continue;
      const int line = QFontMetrics(font).height();
      const int top = (1 + r.height() - 1 - line) / 2;
      d.AddText({text,
                 font,
                 {r.left() + 1, r.top() + top, r.width() - 2, line},
                 Qt::AlignHCenter,
                 navy,
                 face});
    } else if (c.Kind == "TComboBox") {
      d.ClosedList(r, TextOf(w.Selected.value().Item),
                   focusInList && w.Focus.front().Control == c.Name);
    }
  }
  return d;
}

// The opened list, as wide as the control: eight items of one line each in
// a one-pixel frame of the darkest shadow, the opening count the last of
// them and chosen (in the selection's colors, dotted around in the inverse
// of its ground), and a scroll bar at the right.
Expected OpenedList(const Colors& colors, int scrollBarWidth) {
  Expected d({41, 8 * 13 + 2}, colors);
  d.Fill({0, 0, 41, 106}, colors.darkest);
  const int firstShown = OpeningCount() - 7;
  for (int item = 0; item < 8; ++item) {
    const bool chosen = firstShown + item == OpeningCount();
    const QColor ground = chosen ? colors.selection : colors.white;
    const QRect row(1, 1 + 13 * item, 39 - scrollBarWidth, 13);
    d.Fill(row, ground);
    d.AddText({QString::number(firstShown + item), Face(), row.adjusted(3, 0, -3, 0), Qt::AlignLeft,
               chosen ? colors.selectedText : colors.navy, ground});
    if (chosen) d.Dotted(row, QColor(ground.rgb() ^ 0xffffff));
  }
  return d;
}

QImage Screen(QRect r) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

int Report(const QString& what, const QStringList& faults) {
  for (const QString& fault : faults)
    std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(fault));
  return faults.isEmpty() ? 0 : 1;
}

// The tool-tip: a box of the tool-tip color framed by one pixel of its text
// color, below the pointer, with "Berekenen" in the window's face and the
// tool-tip's text color; where the text stands in the box is the toolkit's.
int CheckToolTip(QPoint pointer, const Colors& colors) {
  const QImage shown = Screen({pointer.x() - 100, pointer.y(), 300, 60});
  QRect ground;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixelColor(x, y) == colors.infoBk) ground |= QRect(x, y, 1, 1);
  if (ground.isEmpty()) return Report("tool-tip", {"no tool-tip ground of " + Name(colors.infoBk)});
  const QRect tip = ground.adjusted(-1, -1, 1, 1);
  const QImage alone = shown.copy(tip);
  Expected d(tip.size(), colors);
  d.Fill({0, 0, tip.width(), tip.height()}, colors.infoText);
  d.Fill({1, 1, tip.width() - 2, tip.height() - 2}, colors.infoBk);

  QRect ink;
  for (int y = 1; y < alone.height() - 1; ++y)
    for (int x = 1; x < alone.width() - 1; ++x)
      if (alone.pixelColor(x, y) != colors.infoBk) ink |= QRect(x, y, 1, 1);
  const QString text = TextOf(Description().Control("SpeedButton1").Hint);
  const QRect box = InkBox(
      {text, Face(), {0, 0, 200, 13}, Qt::AlignLeft, colors.infoText, colors.infoBk}, {200, 13});
  QStringList faults;
  if (ink.size() != box.size())
    faults << QStringLiteral("text ink %1 x %2, \"%3\" is %4 x %5")
                  .arg(ink.width())
                  .arg(ink.height())
                  .arg(text)
                  .arg(box.width())
                  .arg(box.height());
  const QRect line =
      QRect(ink.topLeft() - box.topLeft(), QSize(box.right() + 1, 13)) & QRect({}, tip.size());
  d.AddText({text, Face(), line, Qt::AlignLeft, colors.infoText, colors.infoBk});
  return Report("tool-tip", faults + Compare(alone, d));
}

// Where a picture stands in another, pixel for pixel, if it does.
std::optional<QPoint> Find(const QImage& picture, const QImage& in) {
  for (int top = 0; top + picture.height() <= in.height(); ++top)
    for (int left = 0; left + picture.width() <= in.width(); ++left) {
      bool same = true;
      for (int y = 0; y < picture.height() && same; ++y)
        for (int x = 0; x < picture.width() && same; ++x)
          same = picture.pixel(x, y) == in.pixel(left + x, top + y);
      if (same) return QPoint(left, top);
    }
  return std::nullopt;
}

// The error box: its message and the full stop added to it, as plain text in
// the window's face and the desktop's text color on the face, somewhere in
// the box; where it stands, and the icon and the button, are the toolkit's.
int CheckErrorBox(QRect client, const QString& message, const Colors& colors) {
  const QImage shown = Screen(client);
  const Text text{message + '.',
                  Face(),
                  {1, 1, 400, 13},
                  Qt::AlignLeft,
                  QGuiApplication::palette().color(QPalette::WindowText),
                  colors.face};
  // The ink with a pixel of ground around it.
  const QSize size(402, 15);
  const QImage ink = Drawn(text, size).copy(InkBox(text, size).adjusted(-1, -1, 1, 1));
  if (Find(ink, shown)) return 0;
  return Report("error box", {QStringLiteral("no \"%1\" in %2 on %3 in the box")
                                  .arg(text.text, Name(text.ink), Name(text.ground))});
}

// The comparison itself, without an X server: a field's text as described
// passes; the same text a pixel aside or in another color fails, and so does
// a wrong digit whose ink fills the same box.
int CompareTest(const Colors& colors) {
  const Text described{
      QStringLiteral("508.28"), Face(), {4, 4, 41, 13}, Qt::AlignLeft, colors.navy, colors.window};
  const struct {
    const char* why;
    QString text;
    QPoint aside;
    QColor ink;
    bool passes;
  } cases[] = {
      {"as described", described.text, {0, 0}, described.ink, true},
      {"a wrong digit as wide", QStringLiteral("508.29"), {0, 0}, described.ink, false},
      {"a pixel to the right", described.text, {1, 0}, described.ink, false},
      {"in black", described.text, {0, 0}, colors.black, false},
  };
  QStringList faults;
  for (const auto& c : cases) {
    Expected d({49, 21}, colors);
    d.Sunken({0, 0, 49, 21}, colors.window);
    d.AddText(described);
    QImage shown = d.Image();
    QPainter p(&shown);
    p.setFont(described.font);
    p.setPen(c.ink);
    p.drawText(described.line.translated(c.aside),
               described.alignment | Qt::AlignTop | Qt::TextSingleLine, c.text);
    p.end();
    if (Compare(shown, d).isEmpty() != c.passes)
      faults << QStringLiteral("%1: the comparison %2").arg(c.why, c.passes ? "fails" : "passes");
  }
  // The wrong digit is no wider: its ink fills the described text's box.
  Text wrong = described;
  wrong.text = cases[1].text;
  if (InkBox(wrong, {49, 21}) != InkBox(described, {49, 21}))
    faults << QStringLiteral("\"%1\" and \"%2\" have ink boxes of their own")
                  .arg(wrong.text, described.text);
  return Report("compare-test", faults);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc == 2 && qstrcmp(argv[1], "compare-test") == 0) return CompareTest(DesktopColors());
  const bool sized =
      argc > 1 && (qstrcmp(argv[1], "window") == 0 || qstrcmp(argv[1], "errorbox") == 0);
  if (argc != (sized ? 6 : 4)) {
    std::fprintf(stderr,
                 "usage: described-window window|errorbox X Y WIDTH HEIGHT\n"
                 "       described-window pressed|list|tooltip X Y\n"
                 "       described-window compare-test\n");
    return 2;
  }
  const QString mode = QString::fromLatin1(argv[1]);
  const QPoint at(std::atoi(argv[2]), std::atoi(argv[3]));
  const Colors colors = DesktopColors();
  if (mode == "window") {
    const QImage shown = Screen({at, QSize(std::atoi(argv[4]), std::atoi(argv[5]))});
    return Report("window", Compare(shown, OpenedWindow(shown.size(), colors, true)));
  }
  if (mode == "pressed") {
    Expected d({25, 25}, colors);
    d.Button({0, 0}, true);
    const QRect button = Bounds(Description().Control("SpeedButton1"));
    return Report("pressed button", Compare(Screen({at + button.topLeft(), button.size()}), d));
  }
  if (mode == "list") {
    const QRect list = Bounds(Description().Control(Description().Selected.value().Control));
    const QImage shown = Screen({at + list.bottomLeft() + QPoint(0, 1), QSize(list.width(), 106)});
    // The scroll bar, as wide as the toolkit's, is compared by its place only:
    // no item ground there.
    const int bar = 16;
    Expected d = OpenedList(colors, bar);
    const QRect scrollBar(40 - bar, 1, bar, 104);
    QImage compared = shown;
    QPainter(&compared).drawImage(scrollBar, d.Image(), scrollBar);
    QStringList faults = Compare(compared, d);
    int ground = 0;
    for (int y = scrollBar.top(); y <= scrollBar.bottom(); ++y)
      ground += shown.pixelColor(scrollBar.left(), y) == colors.white;
    if (ground == scrollBar.height()) faults << QStringLiteral("no scroll bar");
    return Report("opened list", faults);
  }
  if (mode == "tooltip") return CheckToolTip(at, colors);
  if (mode == "errorbox") {
    // The message the fee library gives for the text the box's window offers.
    QString message;
    try {
      fee::ParseCount("3,5");
    } catch (const fee::EConvertError& error) {
      message = QString::fromStdString(error.what());
    }
    return CheckErrorBox({at, QSize(std::atoi(argv[4]), std::atoi(argv[5]))}, message, colors);
  }
  std::fprintf(stderr, "described-window: unknown mode %s\n", argv[1]);
  return 2;
}
