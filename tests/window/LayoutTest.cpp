// The window as a user sees it, on the offscreen platform: places, texts,
// the painted bevels and seams, the pictures, the focus cycle, the fields'
// read-only behaviour, scrolling and what assistive technology is told.
#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fontconfig/fontconfig.h>

#include "DescribedButtonPicture.hpp"
#include "FeeTableFixture.hpp"
#include "Schedule.hpp"
#include "TAccessible.hpp"
#include "TAccessibleOrder.hpp"
#include "TFont.hpp"
#include "TGrid.hpp"
#include "TScreen.hpp"
#include "WindowFixture.hpp"
#include "WindowTestMain.hpp"

namespace {

// A font of another face than the window's, named as a window names its
// fonts: a constant, made before the application starts.
const TFont kAnotherFace{"Liberation Serif", 11, true, TColor::clNavy};

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;

  // The family a font got, without the foundry that Qt names beside a
  // family several foundries make ("URW Gothic [UKWN]").
  static QString Family(const QFont& font) {
    const QString family = QFontInfo(font).family();
    return family.left(family.indexOf(QStringLiteral(" [")));
  }

  static bool IsOfKind(const QWidget* control, const std::string& kind) {
    if (kind == "TLabel") return dynamic_cast<const TLabel*>(control);
    if (kind == "TPanel") return dynamic_cast<const TPanel*>(control);
    if (kind == "TEdit") return dynamic_cast<const TEdit*>(control);
    if (kind == "TComboBox") return dynamic_cast<const TComboBox*>(control);
    if (kind == "TSpeedButton") return dynamic_cast<const TSpeedButton*>(control);
    return false;
  }

  // The extent of the controls: the client area that shows them all.
  static QSize Extent() {
    QRect extent;
    for (const formlayout::TControlLine& line : Description().Controls) extent |= Bounds(line.Name);
    return {extent.right() + 1, extent.bottom() + 1};
  }

  // What a reader calls each of the described controls, in the screen's
  // order: a caption by its text, a control of the focus cycle as the
  // window names it, the button by its tool-tip; the panels without text
  // last, nameless.
  static QStringList ReadingOrderOfTheDescription() {
    QStringList read, names, rest;
    std::vector<QRect> places;
    for (const formlayout::TControlLine& line : Description().Controls) {
      if (line.Kind == "TPanel" && line.Text.empty()) {
        rest << QString();
        continue;
      }
      const auto cycled = std::find_if(
          Description().Focus.begin(), Description().Focus.end(),
          [&](const formlayout::TFocusLine& focus) { return focus.Control == line.Name; });
      names << QString::fromStdString(cycled != Description().Focus.end()
                                          ? Description().AccessibleName(*cycled)
                                      : line.Kind == "TSpeedButton" ? line.Hint
                                                                    : line.Text);
      places.push_back(Bounds(line.Name));
    }
    for (int index : TAccessibleOrder::ReadingOrder(places)) read << names[index];
    return read + rest;
  }

  // Colors of the face's rows or columns where a caption's text shows.
  // Pixels of the controls in covered are left out.
  static QList<int> InkRows(const QImage& image, QRect inner, const QList<QRect>& covered = {}) {
    QList<int> rows;
    const QColor face = Color(TColor::clBtnFace);
    const auto hidden = [&](int x, int y) {
      return std::any_of(covered.begin(), covered.end(), [&](QRect r) { return r.contains(x, y); });
    };
    for (int y = inner.top(); y <= inner.bottom(); ++y)
      for (int x = inner.left(); x <= inner.right(); ++x)
        if (!hidden(x, y) && At(image, x, y) != face) {
          rows << y;
          break;
        }
    return rows;
  }

 private slots:
  void init() { form = ShowWindow(); }
  void cleanup() { form.reset(); }

  void theCaptionIsTheDescribedOne() {
    QCOMPARE(form->windowTitle(), QString::fromStdString(Description().Caption));
  }

  void controlsStandWhereTheLayoutSays() {
    // Every control of the description, of its kind, at its place and size;
    // a label keeps its place and is one line of its font high.
    for (const formlayout::TControlLine& line : Description().Controls) {
      const QWidget* control = form->ControlNamed(line.Name)->Widget();
      const QRect shown = control->geometry();
      const QRect described = Bounds(line.Name);
      const bool label = line.Kind == "TLabel";
      QVERIFY2(label ? shown.topLeft() == described.topLeft() &&
                           shown.height() == control->fontMetrics().height()
                     : shown == described,
               qPrintable(QStringLiteral("%1 stands at %2,%3 %4 x %5")
                              .arg(QString::fromStdString(line.Name))
                              .arg(shown.x())
                              .arg(shown.y())
                              .arg(shown.width())
                              .arg(shown.height())));
      QVERIFY2(IsOfKind(control, line.Kind), line.Name.c_str());
    }
  }

  void controlsShowTheirDescribedTexts() {
    for (const formlayout::TControlLine& line : Description().Controls) {
      const QString text = QString::fromStdString(line.Text);
      if (auto* captioned = dynamic_cast<TCaptionedControl*>(form->ControlNamed(line.Name)))
        QCOMPARE(captioned->CaptionText(), text);
      const QString hint = QString::fromStdString(line.Hint);
      QCOMPARE(form->ControlNamed(line.Name)->Widget()->toolTip(), hint);
    }
  }

  void labelsSizeToTheirCaptionsAndStayClearOfTheirNeighbours() {
    const QStringList faults = WhatDoesNotFit(*form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // Trailing blanks count: "Stuks " is wider than "Stuks".
    const QString caption = form->Label6->CaptionText();
    QVERIFY(caption.endsWith(' '));
    QVERIFY(form->Label6->width() >
            form->Label6->fontMetrics().horizontalAdvance(caption.trimmed()));
  }

  void theWindowHasItsDescribedFace() {
    // The face the description names where it is installed; in place of
    // the classic face, DejaVu Sans Condensed Bold at 11 pixels: a 13-pixel
    // line, as the layout is drawn for, and every label within two pixels of
    // the width the description gives it, the classic face's.
    const formlayout::TFontLine& font = Description().FontNamed(Description().Font);
    const QString described = QString::fromStdString(font.Face);
    const bool classic = font.Face == TFont::kClassicFace;
    const QString face = classic ? QStringLiteral("DejaVu Sans Condensed") : described;
    QCOMPARE(Family(form->Label4->font()), face);
    QCOMPARE(QFontInfo(form->Label4->font()).bold(), font.Bold);
    const formlayout::TFontLine& title =
        Description().FontNamed(Description().Control("Panel1").Font);
    QCOMPARE(form->Panel1->font().pixelSize(), title.Height);
    QCOMPARE(Family(form->Panel1->font()), title.Face == TFont::kClassicFace
                                               ? QStringLiteral("DejaVu Sans Condensed")
                                               : QString::fromStdString(title.Face));
    if (!classic) return;  // the classic face's metrics are the substitute's alone
    for (const formlayout::TControlLine& line : Description().Controls) {
      if (line.Kind != "TLabel") continue;
      const TLabel* label = form->Control<TLabel>(line.Name);
      QVERIFY2(std::abs(label->width() - line.Bounds.Width) <= 2,
               qPrintable(QStringLiteral("%1 is %2 wide")
                              .arg(QString::fromStdString(line.Name))
                              .arg(label->width())));
      QVERIFY2(label->height() == line.Bounds.Height, line.Name.c_str());
    }
    const QFontMetrics metrics = form->Label4->fontMetrics();
    QCOMPARE(metrics.boundingRect("W").height(), 13);
    QCOMPARE(metrics.boundingRect("0").height(), 13);
  }

  void onlyTheWindowsFacesAreOffered() {
    // The program's own font configuration: of the system's faces, Qt sees
    // those the window may use and no other.
    QVERIFY(QFontDatabase::families().contains("DejaVu Sans Condensed"));
    const FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    QVERIFY(fonts && fonts->nfont > 0);
    for (int i = 0; i < fonts->nfont; ++i) {
      QStringList names;  // a face has its family's name and may have others
      FcChar8* name = nullptr;
      for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
           ++n)
        names << QString::fromUtf8(reinterpret_cast<const char*>(name));
      const bool offered = std::any_of(names.begin(), names.end(),
                                       [](const QString& n) { return TFont::Faces().contains(n); });
      QVERIFY2(offered, qPrintable(names.join(", ")));
    }
  }

  void aFontShowsTheFaceItNames() {
    // The faces the process offers follow from the fonts the program names.
    QVERIFY(TFont::Faces().contains("Liberation Serif"));
    TForm other;
    TLabel label(&other, {0, 0, 0, 0}, "Stuks ");
    label.SetFont(kAnotherFace);
    QCOMPARE(QFontInfo(label.font()).family(), "Liberation Serif");
    QVERIFY(QFontInfo(label.font()).bold());
  }

  void aCaptionsFontBringsItsColor() {
    // The window's font is navy; a caption's own font of another color
    // draws the caption in that color, a label's and a panel's alike.
    TForm other;
    other.SetFont(TFont{TFont::kClassicFace, 11, true, TColor::clNavy});
    TLabel label(&other, {0, 0, 0, 0}, "Stuks ");
    TPanel panel(&other, {0, 20, 100, 25}, "Stuks");
    const QColor white = Color(TColor::clWhite);
    for (TCaptionedControl* caption :
         {static_cast<TCaptionedControl*>(&label), static_cast<TCaptionedControl*>(&panel)}) {
      caption->SetFont(TFont{TFont::kClassicFace, 11, true, TColor::clWhite});
      const QImage image = caption->grab().toImage();
      int inked = 0;  // inside a panel's bevel, whose lit edge may be white
      for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) inked += QColor(image.pixel(x, y)) == white;
      QVERIFY2(inked > 10, qPrintable(caption->CaptionText()));
      QCOMPARE(caption->palette().color(QPalette::WindowText), white);
    }
  }

  void theLayoutSelectsNoItem() {
    // Until the window's creation picks "34", the list shows nothing: the
    // opening texts never stand beside another count.
    TForm parent;
    TComboBox list(&parent, {0, 0, 41, 21});
    for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count)
      list.Items().Add(std::to_string(count));
    QCOMPARE(list.ItemIndex(), -1);
    QCOMPARE(list.Text(), "");
    list.SetItemIndex(3);
    list.Items().Add("35");
    QCOMPARE(list.ItemIndex(), 3);
  }

  void theClosedListHasAWhiteGround() {
    // Under a theme whose face and text-field colors are not white, the
    // edit part of the closed list is white, with the focus and without.
    QPalette theme = QApplication::palette();
    theme.setColor(QPalette::Base, QColor(255, 255, 200));
    theme.setColor(QPalette::Button, QColor(200, 210, 220));
    const PaletteRestorer restore;
    QApplication::setPalette(theme);
    TComboBox* list = form->ComboBox1;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (const bool focused : {true, false}) {
      if (focused)
        list->setFocus();
      else
        form->Edit2->setFocus();
      QCOMPARE(list->hasFocus(), focused);
      const QImage image = list->grab().toImage();
      int white = 0, face = 0;
      for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left(); x <= field.right(); ++x) {
          const QColor c = image.pixelColor(x, y);
          white += c == QColor(255, 255, 255);
          face += c == QColor(200, 210, 220) || c == QColor(255, 255, 200);
        }
      QVERIFY2(face == 0, focused ? "focused" : "not focused");
      QVERIFY2(white * 2 > field.width() * field.height(), focused ? "focused" : "not focused");
      // The sunken border: shadow at the top-left, lit at the bottom-right.
      QCOMPARE(image.pixel(0, 10), theme.color(QPalette::Dark).rgb());
      QCOMPARE(image.pixel(list->width() - 1, 10), theme.color(QPalette::Light).rgb());
    }
  }

  void opensWithTheTextsOfItsCount() {
    const int counts = fee::kLastCount - fee::kFirstCount + 1;
    QCOMPARE(form->ComboBox1->Items().Count(), counts);
    for (int i = 0; i < counts; ++i)
      QCOMPARE(form->ComboBox1->Items()[i], std::to_string(fee::kFirstCount + i));
    QCOMPARE(form->ComboBox1->Text(), Description().Selected->Item);
    QCOMPARE(FieldTexts(*form), InFieldOrder(Row(OpeningCount())));
  }

  void panelsPaintTheirBevelAndCaptionLine() {
    const QImage image = Grab(*form);
    const QColor light = Color(TColor::clBtnHighlight), shadow = Color(TColor::clBtnShadow);
    const QRect p2 = Bounds("Panel2"), p7 = Bounds("Panel7"), p6 = Bounds("Panel6");
    const int x = p2.left() + 84;  // clear of the side strips
    QCOMPARE(At(image, x, p2.top()), light);
    QCOMPARE(At(image, x, p2.bottom()), shadow);
    QCOMPARE(At(image, x, p2.top() + 1), Color(TColor::clBtnFace));
    // The caption's line is centred between the first row inside the bevel
    // and the row below the last, the division truncating: with the classic face's
    // 13-pixel line at row 6 of a 25-pixel panel and at row 2 of Panel7 (17
    // high). The text stays within that line.
    const int line = form->Panel2->fontMetrics().height();
    const int top2 = (1 + p2.height() - 1 - line) / 2, top7 = (1 + p7.height() - 1 - line) / 2;
    QCOMPARE(form->Panel2->CaptionLine().top(), top2);
    QCOMPARE(form->Panel7->CaptionLine().top(), top7);
    const auto inside = [](QRect r) { return r.adjusted(2, 1, -3, -1); };
    const QList<int> rows2 = InkRows(image, inside(p2));
    QVERIFY(!rows2.isEmpty());
    QVERIFY(rows2.first() >= p2.top() + top2 && rows2.last() < p2.top() + top2 + line);
    const QList<int> rows7 = InkRows(image, inside(p7));
    QVERIFY(!rows7.isEmpty());
    QVERIFY(rows7.first() >= p7.top() + top7 && rows7.last() < p7.top() + top7 + line);
    // A captionless panel shows only face inside, where no control above it
    // covers it.
    QVERIFY(Text("Panel6").isEmpty());
    QList<QRect> above;
    const std::vector<formlayout::TControlLine>& controls = Description().Controls;
    for (auto c = controls.end(); c-- != controls.begin() && c->Name != "Panel6";)
      above << Bounds(c->Name);
    QVERIFY(InkRows(image, inside(p6), above).isEmpty());
  }

  void laterControlsCoverTheSeams() {
    // Where a panel overlaps a control beneath it, the middle of the seam
    // shows the panel's bevel: lit on its top and left, shaded on its bottom
    // and right, unless a control above both covers it.
    const QImage image = Grab(*form);
    const QColor light = Color(TColor::clBtnHighlight), shadow = Color(TColor::clBtnShadow);
    const std::vector<formlayout::TControlLine>& controls = Description().Controls;
    int seams = 0;
    for (std::size_t upper = 0; upper < controls.size(); ++upper) {
      if (controls[upper].Kind != "TPanel") continue;
      const QRect panel = Bounds(controls[upper].Name);
      for (std::size_t lower = 0; lower < upper; ++lower) {
        const QRect seam = panel & Bounds(controls[lower].Name);
        if (seam.isEmpty()) continue;
        const QPoint at = seam.center();
        const bool covered =
            std::any_of(controls.begin() + upper + 1, controls.end(),
                        [&](const auto& c) { return Bounds(c.Name).contains(at); });
        if (covered) continue;
        const QColor expected = at.x() == panel.right() || at.y() == panel.bottom() ? shadow
                                : at.x() == panel.left() || at.y() == panel.top()
                                    ? light
                                    : Color(TColor::clBtnFace);
        QVERIFY2(At(image, at.x(), at.y()) == expected,
                 qPrintable(QStringLiteral("%1 over %2 at %3,%4")
                                .arg(QString::fromStdString(controls[upper].Name))
                                .arg(QString::fromStdString(controls[lower].Name))
                                .arg(at.x())
                                .arg(at.y())));
        ++seams;
      }
    }
    QVERIFY(seams > 0);
    // Outside the controls' extent the face shows.
    QCOMPARE(At(image, Extent().width() + 10, Extent().height() + 10), Color(TColor::clBtnFace));
  }

  void buttonDrawsPictureUnpressedAndPressed() {
    const QColor black(0, 0, 0), green(0, 255, 0), face = Color(TColor::clBtnFace);
    const int left = Bounds("SpeedButton1").left(), top = Bounds("SpeedButton1").top();
    QImage image = Grab(*form);
    QCOMPARE(At(image, left, top), Color(TColor::clBtnHighlight));
    QCOMPARE(At(image, left + 24, top + 24), Color(TColor::cl3DDkShadow));
    QCOMPARE(At(image, left + 23, top + 12), Color(TColor::clBtnShadow));
    QCOMPARE(At(image, left + 4 + 3, top + 4), black);      // picture row 0, column 3
    QCOMPARE(At(image, left + 4 + 4, top + 4 + 1), green);  // row 1, column 4
    QCOMPARE(At(image, left + 4, top + 4), face);           // white is transparent
    QCOMPARE(At(image, left + 4 + 15, top + 4 + 15), face);

    QTest::mousePress(form->SpeedButton1, Qt::LeftButton, {}, {12, 12});
    image = Grab(*form);
    QCOMPARE(At(image, left, top), Color(TColor::cl3DDkShadow));
    QCOMPARE(At(image, left + 1, top + 1), Color(TColor::clBtnShadow));
    QCOMPARE(At(image, left + 24, top + 24), Color(TColor::clBtnHighlight));
    QCOMPARE(At(image, left + 5 + 3, top + 5), black);
    QCOMPARE(At(image, left + 5 + 4, top + 5 + 1), green);
    QCOMPARE(At(image, left + 4 + 3, top + 4), face);
    QTest::mouseRelease(form->SpeedButton1, Qt::LeftButton, {}, {12, 12});
  }

  void picturesMatchTheirDescriptions() {
    // The button picture: a green triangle outlined in black.
    const TBitmap button = ButtonPicture();
    QCOMPARE(button.Width, 16);
    QCOMPARE(button.Height, 16);
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 16; ++c) QCOMPARE(button.Pixel(c, r), DescribedButtonPixel(r, c));

    // The icon: white rows and column runs on grey.
    const TBitmap icon = WindowIcon();
    QCOMPARE(icon.Width, 32);
    QCOMPARE(icon.Height, 32);
    const auto white = [](int r, int c) {
      const auto in = [c](int a, int b) { return c >= a && c <= b; };
      if (r == 2) return in(4, 27);
      if (r >= 3 && r <= 13) {
        if (c == 4 || c == 27) return true;
        if (r == 5) return in(6, 23);
        if (r == 7) return in(6, 12) || in(17, 24);
        if (r == 8) return in(6, 12);
        if (r == 10) return in(6, 24);
        if (r == 12) return in(6, 25);
        return false;
      }
      if (r == 14 || r == 15 || (r >= 25 && r <= 27)) return true;
      if (r >= 16 && r <= 24) return in(0, 3) || in(28, 31);
      return false;
    };
    for (int r = 0; r < 32; ++r)
      for (int c = 0; c < 32; ++c)
        QCOMPARE(icon.Pixel(c, r), white(r, c) ? qRgb(255, 255, 255) : qRgb(128, 128, 128));

    // The drag cursor: the arrow over a blank sheet, transparent elsewhere.
    const QImage cursor = TScreen::DragCursorImage();
    QCOMPARE(cursor.size(), QSize(32, 32));
    const auto opaque = [&](int x, int y) { return qAlpha(cursor.pixel(x, y)) == 255; };
    const auto isBlack = [&](int x, int y) { return cursor.pixel(x, y) == qRgba(0, 0, 0, 255); };
    for (int y = 0; y <= 15; ++y) QVERIFY(isBlack(0, y));
    for (int x = 0; x <= 11; ++x) QVERIFY(opaque(x, 10));
    QVERIFY(!opaque(12, 10));
    for (int y = 13; y <= 25; ++y) QVERIFY(isBlack(14, y));
    for (int x = 4; x <= 14; ++x) QVERIFY(isBlack(x, 25));
    QCOMPARE(cursor.pixel(12, 22), qRgba(255, 255, 255, 255));
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (x > 14 || y > 25) QVERIFY(!opaque(x, y));
    for (int x = 1; x < 32; ++x) QVERIFY(!opaque(x, 0) || x == 1);
  }

  void aGridThatIsNoPictureIsRefused() {
    const char* const ragged[] = {"#.", "#"};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             BitmapFromGrid(ragged, 2, {{'#', qRgb(0, 0, 0)}, {'.', 0}}));
    const char* const unknown[] = {"#.", "#?"};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             BitmapFromGrid(unknown, 2, {{'#', qRgb(0, 0, 0)}, {'.', 0}}));
    const char* const square[] = {"#.", ".#"};
    const QImage image = ToQImage(BitmapFromGrid(square, 2, {{'#', qRgb(1, 2, 3)}, {'.', 0}}));
    QCOMPARE(image.pixel(1, 1), qRgb(1, 2, 3));
    QCOMPARE(image.pixel(1, 0), QRgb(0));
  }

  void pointersOverTheControls() {
    QCOMPARE(form->SpeedButton1->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(form->SpeedButton1->cursor().hotSpot(), QPoint(0, 0));
    QCOMPARE(form->Edit2->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(form->Panel2->cursor().shape(), Qt::ArrowCursor);
  }

  void tabCyclesThroughTheListAndTheFields() {
    QList<QWidget*> cycle;
    for (const formlayout::TFocusLine& line : Description().Focus)
      cycle << form->ControlNamed(line.Control)->Widget();
    QCOMPARE(QApplication::focusWidget(), cycle.first());
    cycle.append(cycle.takeFirst());  // from the first, Tab goes to the second
    for (QWidget* next : cycle) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    for (auto it = cycle.rbegin() + 1; it != cycle.rend(); ++it) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      QCOMPARE(QApplication::focusWidget(), *it);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->ComboBox1);
  }

  void clicksOnTheFaceLeaveTheFocus() {
    QTest::mouseClick(form->Panel2, Qt::LeftButton);
    QTest::mouseClick(form->Label8, Qt::LeftButton);
    QTest::mouseClick(form->Client(), Qt::LeftButton, {},
                      QPoint(Extent().width(), Extent().height()) + QPoint(10, 10));
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(),
             form->ControlNamed(Description().Focus[0].Control)->Widget());
  }

  void resultFieldsCanBeCopiedButNotChanged() {
    QTest::keyClick(form->ComboBox1, Qt::Key_Tab);  // Edit4, entered by the keyboard
    TEdit* total = form->Edit4;
    const QString text = total->text();
    QVERIFY(!text.trimmed().isEmpty());
    QCOMPARE(QApplication::focusWidget(), total);
    QCOMPARE(total->selectedText(), text);
    QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    QTest::keyClicks(total, "12");
    QTest::keyClick(total, Qt::Key_Backspace);
    QTest::keyClick(total, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText("999.99");
    QTest::keyClick(total, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(total, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(total->text(), text);

    // A click places the caret without selecting; leaving hides the selection.
    QTest::mouseClick(form->Edit2, Qt::LeftButton, {}, {10, 10});
    QCOMPARE(QApplication::focusWidget(), form->Edit2);
    QVERIFY(!form->Edit2->hasSelectedText());
    QVERIFY(!total->hasSelectedText());
  }

  void fieldsKeepTheirBackgroundsAndFollowTheTheme() {
    // A theme whose text-field background is not white shows which field is
    // the system's color and which is white.
    QPalette theme = QApplication::palette();
    theme.setColor(QPalette::Base, QColor(255, 255, 200));
    theme.setColor(QPalette::Button, QColor(200, 210, 220));
    const QImage image = [&] {
      const PaletteRestorer restore;
      QApplication::setPalette(theme);
      QCoreApplication::processEvents();
      return Grab(*form);
    }();
    // Inside each field's border, at its right end where no text stands.
    for (const formlayout::TControlLine& line : Description().Controls) {
      if (line.Kind != "TEdit") continue;
      const QRect r = Bounds(line.Name);
      const QColor ground = line.Color == "clWhite" ? QColor(255, 255, 255) : QColor(255, 255, 200);
      QVERIFY2(At(image, r.right() - 4, r.center().y()) == ground, line.Name.c_str());
    }
    const QPoint beyond = QPoint(Extent().width(), Extent().height()) + QPoint(10, 10);
    QCOMPARE(At(image, beyond.x(), beyond.y()), QColor(200, 210, 220));  // the face
    QCOMPARE(At(image, Bounds("Panel2").left() + 4, Bounds("Panel2").top() + 4),
             QColor(200, 210, 220));  // inside a panel
  }

  void scrollBarsOnlyWhileTheControlsDoNotFit() {
    const struct {
      QSize client;
      bool horizontal, vertical;
    } rows[] = {
        {{500, 400}, false, false}, {Extent(), false, false}, {{300, 400}, true, false},
        {{500, 200}, false, true},  {{300, 200}, true, true},
    };
    for (const auto& row : rows) {
      form->resize(row.client);
      QCoreApplication::processEvents();
      QCOMPARE(form->horizontalScrollBar()->isVisible(), row.horizontal);
      QCOMPARE(form->verticalScrollBar()->isVisible(), row.vertical);
    }
    // Scrolling moves all controls together; none moves within the face.
    form->resize(300, 200);
    form->horizontalScrollBar()->setValue(50);
    QCOMPARE(form->Edit2->geometry(), Bounds("Edit2"));
    QCOMPARE(form->Client()->x(), -50);
  }

  void dropDownListHangsBelowWithEightItems() {
    TComboBox* list = form->ComboBox1;
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QWidget* popup = view->window();
    const QPoint below = list->mapToGlobal(QPoint(0, list->height()));
    QCOMPARE(popup->geometry().top(), below.y());
    QVERIFY(popup->width() >= list->width());
    const int line = list->fontMetrics().height();
    QCOMPARE(view->visualRect(list->model()->index(0, 0)).height(), line);
    QCOMPARE(view->viewport()->height() / line, 8);
    QVERIFY(view->verticalScrollBar()->isVisible());
    // Eight lines, a one-pixel frame above and below, under the control:
    // 8 x 13 + 2 + 21 = 127 with the classic face's line.
    QCOMPARE(list->height(), Bounds("ComboBox1").height());
    QCOMPARE(popup->height(), 8 * line + 2);
    QVERIFY(!list->isEditable());

    // Items in navy bold on white, whatever the theme's text-field color.
    QPalette theme = QApplication::palette();
    theme.setColor(QPalette::Base, QColor(255, 255, 200));
    const QImage items = [&] {
      const PaletteRestorer restore;
      QApplication::setPalette(theme);
      QCoreApplication::processEvents();
      return view->viewport()->grab().toImage();
    }();
    QVERIFY(view->font().bold());
    const QModelIndex other = list->model()->index(28, 0);  // shown, not highlighted
    const QRect row = view->visualRect(other) & view->viewport()->rect();
    QCOMPARE(QColor(items.pixel(row.left(), row.center().y())), QColor(255, 255, 255));
    bool navy = false;
    for (int x = row.left(); x < row.right() && !navy; ++x)
      for (int y = row.top(); y <= row.bottom() && !navy; ++y) {
        const QColor c = items.pixelColor(x, y);
        navy = c.red() < 60 && c.green() < 60 && c.blue() > 90;
      }
    QVERIFY2(navy, "no navy text in the item");
    list->hidePopup();
  }

  void assistiveTechnologyKnowsEveryField() {
    for (const formlayout::TFocusLine& line : Description().Focus) {
      if (line.Shows.empty()) continue;
      const char* name = line.Control.c_str();
      QAccessibleInterface* field =
          QAccessible::queryAccessibleInterface(form->ControlNamed(line.Control)->Widget());
      QVERIFY2(field, name);
      QCOMPARE(field->text(QAccessible::Name),
               QString::fromStdString(Description().AccessibleName(line)));
      QCOMPARE(field->text(QAccessible::Description),
               QString::fromStdString(Description().AccessibleUnit(line)));
      const QString text = form->Control<TEdit>(line.Control)->text();
      QCOMPARE(field->text(QAccessible::Value), text);
      QVERIFY2(field->state().readOnly && !field->state().editable, name);
      // Read, never written: no client can change the text.
      QVERIFY2(!field->editableTextInterface(), name);
      QAccessibleTextInterface* reading = field->textInterface();
      QVERIFY2(reading, name);
      QCOMPARE(reading->text(0, reading->characterCount()), text);
      int start = -1, end = -1;
      reading->attributes(text.size() - 1, &start, &end);
      QVERIFY2(start == 0 && end == text.size(), name);  // one run: the whole text
      QStringList labels;
      for (const auto& [label, relation] : field->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
      // One label, the caption that names it, or none: a screen reader
      // reads the first label in place of the name.
      const QStringList named = line.Named ? QStringList{} : QStringList{Text(line.NamedBy)};
      QCOMPARE(labels, named);
    }

    // The captions are static text, named by their captions; the title is a
    // heading, and says what the window is for.
    for (QWidget* caption : QList<QWidget*>{form->Panel7, form->Panel5, form->Label6}) {
      QAccessibleInterface* text = QAccessible::queryAccessibleInterface(caption);
      QCOMPARE(text->role(), QAccessible::StaticText);
      QVERIFY(!text->text(QAccessible::Name).isEmpty());
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Panel1)->role(), QAccessible::Heading);
    QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Description),
             form->Panel1->CaptionText());
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Panel6)->role(), QAccessible::Client);

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form->SpeedButton1);
    QCOMPARE(button->role(), QAccessible::Button);
    const QString hint = QString::fromStdString(Description().Control("SpeedButton1").Hint);
    QCOMPARE(button->text(QAccessible::Name), hint);
    QCOMPARE(button->text(QAccessible::Description), hint);
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  }

  void aBlankFieldIsReadAsEmptyUntilTheCalculation() {
    // The first count: the fields show a single blank.
    form->ComboBox1->ChooseItem(0);
    const QString note = QString::fromUtf8(TAccessible::kBlankFieldNote);
    for (const formlayout::TFocusLine& line : Description().Focus) {
      if (line.Shows.empty()) continue;
      const char* name = line.Control.c_str();
      TEdit* edit = form->Control<TEdit>(line.Control);
      QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
      QCOMPARE(edit->Text(), " ");
      QCOMPARE(field->text(QAccessible::Value), "");
      QVERIFY2(field->textInterface()->characterCount() == 0, name);
      QCOMPARE(field->text(QAccessible::Description),
               QString::fromStdString(Description().AccessibleUnit(line)) + ", " + note);
      edit->selectAll();  // as Tab selects it
      QVERIFY2(field->textInterface()->selectionCount() == 0, name);
      QVERIFY2(field->textInterface()->cursorPosition() == 0, name);
    }

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    const fee::TFeeTexts& row = Row(fee::kFirstCount);
    for (const formlayout::TFocusLine& line : Description().Focus) {
      if (line.Shows.empty()) continue;
      QAccessibleInterface* field =
          QAccessible::queryAccessibleInterface(form->Control<TEdit>(line.Control));
      QCOMPARE(field->text(QAccessible::Value),
               QString::fromStdString(fee::TextOf(row, line.Shows)));
      QCOMPARE(field->text(QAccessible::Description),
               QString::fromStdString(Description().AccessibleUnit(line)));
    }
  }

  void theWindowIsReadInTheScreensOrder() {
    // The holder of the controls lists those with text line by line, each
    // from the left; the panels that only fill their places come last.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(form->Client());
    QStringList names;
    for (int i = 0; i < client->childCount(); ++i)
      names << client->child(i)->text(QAccessible::Name);
    QCOMPARE(names, ReadingOrderOfTheDescription());
    for (int i = 0; i < client->childCount(); ++i)
      QCOMPARE(client->indexOfChild(client->child(i)), i);
    // The window shows no scroll bar, and holds none.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->childCount(), 1);
    QCOMPARE(window->child(0)->object(), form->viewport());
  }

  void assistiveTechnologyReadsAndChoosesInTheList() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ComboBox1);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    const formlayout::TFocusLine& cycled = Description().Focus[0];
    QCOMPARE(cycled.Control, "ComboBox1");
    QCOMPARE(list->text(QAccessible::Name),
             QString::fromStdString(Description().AccessibleName(cycled)));
    const QString opening = QString::fromStdString(Description().Selected->Item);
    QCOMPARE(list->text(QAccessible::Value), opening);
    QCOMPARE(list->textInterface()->text(0, opening.size()), opening);
    QVERIFY(list->state().expandable);
    QCOMPARE(list->childCount(), fee::kLastCount - fee::kFirstCount + 1);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QString::number(fee::kFirstCount));
    QCOMPARE(list->child(0)->role(), QAccessible::MenuItem);
    const int chosen = OpeningCount() - fee::kFirstCount;
    QVERIFY(list->child(chosen)->state().selected);
    QVERIFY(!list->child(chosen - 1)->state().selected);
    QCOMPARE(list->indexOfChild(list->child(7)), 7);
    QCOMPARE(list->child(3)->parent(), list);
    QStringList labels;
    for (const auto& [label, relation] : list->relations(QAccessible::Label))
      labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{form->Panel2->CaptionText()});
    QCOMPARE(list->text(QAccessible::Description),
             QString::fromStdString(Description().AccessibleUnit(cycled)));

    // Pressing an item chooses it as the user does: the fields blank.
    list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form->ComboBox1->Text(), std::to_string(fee::kFirstCount));
    QCOMPARE(FieldTexts(*form), Blank());
    QVERIFY(list->child(0)->state().selected);
  }
};

VELMORA_WINDOW_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
