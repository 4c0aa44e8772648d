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
#include "FeeLibrary.hpp"
#include "TGrid.hpp"
#include "TScreen.hpp"
#include "WindowFixture.hpp"
#include "WindowTestMain.hpp"

class LayoutTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;

  // Colors of the face's rows or columns where a caption's text shows.
  static QList<int> InkRows(const QImage& image, QRect inner) {
    QList<int> rows;
    const QColor face = Color(TColor::clBtnFace);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
      for (int x = inner.left(); x <= inner.right(); ++x)
        if (At(image, x, y) != face) {
          rows << y;
          break;
        }
    return rows;
  }

 private slots:
  void init() { form = ShowWindow(); }
  void cleanup() { form.reset(); }

  void captionHasItsBlankRuns() {
    static const QRegularExpression caption(R"(^  www\.[a-z]+\.nl {7}Velmora {8}2012$)");
    QVERIFY2(caption.match(form->windowTitle()).hasMatch(), qPrintable(form->windowTitle()));
  }

  void controlsStandWhereTheLayoutSays() {
    const struct {
      const char* name;
      QWidget* control;
      QRect place;
    } rows[] = {
        {"Panel1", form->Panel1, {16, 0, 305, 41}},
        {"Panel2", form->Panel2, {16, 40, 345, 25}},
        {"Panel3", form->Panel3, {0, 0, 17, 281}},
        {"Panel4", form->Panel4, {360, 0, 17, 281}},
        {"Panel5", form->Panel5, {16, 208, 345, 25}},
        {"Panel6", form->Panel6, {16, 256, 345, 25}},
        {"Panel7", form->Panel7, {16, 96, 345, 17}},
        {"ComboBox1", form->ComboBox1, {224, 72, 41, 21}},
        {"Edit1", form->Edit1, {152, 136, 25, 21}},
        {"Edit2", form->Edit2, {224, 112, 49, 21}},
        {"Edit3", form->Edit3, {224, 136, 49, 21}},
        {"Edit4", form->Edit4, {224, 232, 49, 21}},
        {"Edit5", form->Edit5, {224, 160, 49, 21}},
        {"Edit6", form->Edit6, {224, 184, 49, 21}},
        {"SpeedButton1", form->SpeedButton1, {326, 8, 25, 25}},
    };
    for (const auto& row : rows)
      QVERIFY2(row.control->geometry() == row.place,
               qPrintable(QStringLiteral("%1 stands at %2,%3 %4 x %5")
                              .arg(row.name)
                              .arg(row.control->x())
                              .arg(row.control->y())
                              .arg(row.control->width())
                              .arg(row.control->height())));
  }

  void labelsSizeToTheirCaptionsAndStayClearOfTheirNeighbours() {
    // Each label keeps its place, is one line of its font high, and the face
    // fits the layout.
    const struct {
      const char* name;
      TLabel* label;
      QPoint place;
    } rows[] = {
        {"Label4", form->Label4, {32, 240}},    {"Label6", form->Label6, {276, 78}},
        {"Label2", form->Label2, {281, 239}},   {"Label3", form->Label3, {56, 144}},
        {"Label7", form->Label7, {184, 144}},   {"Label8", form->Label8, {56, 120}},
        {"Label9", form->Label9, {56, 168}},    {"Label10", form->Label10, {56, 192}},
        {"Label5", form->Label5, {280, 120}},   {"Label11", form->Label11, {280, 144}},
        {"Label12", form->Label12, {280, 168}}, {"Label13", form->Label13, {280, 192}},
    };
    for (const auto& row : rows) {
      QVERIFY2(row.label->pos() == row.place, row.name);
      QVERIFY2(row.label->height() == row.label->fontMetrics().height(), row.name);
    }
    const QStringList faults = WhatDoesNotFit(*form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // Trailing blanks count: "Stuks " is wider than "Stuks".
    QVERIFY(form->Label6->width() > form->Label6->fontMetrics().horizontalAdvance("Stuks"));
  }

  void theFaceHasTheClassicMetrics() {
    // DejaVu Sans Condensed Bold at 11 pixels: a 13-pixel line, as the
    // layout is drawn for, and label widths within a few pixels of the
    // classic face's (in the comments).
    QCOMPARE(QFontInfo(form->Label4->font()).family(), "DejaVu Sans Condensed");
    QVERIFY(QFontInfo(form->Label4->font()).bold());
    const struct {
      const char* name;
      TLabel* label;
      int width;
    } rows[] = {
        {"Label4", form->Label4, 181},   // 180
        {"Label6", form->Label6, 35},    // 37
        {"Label2", form->Label2, 74},    // 76
        {"Label3", form->Label3, 45},    // 45
        {"Label7", form->Label7, 10},    // 10
        {"Label8", form->Label8, 124},   // 125
        {"Label9", form->Label9, 107},   // 107
        {"Label10", form->Label10, 48},  // 49
        {"Label5", form->Label5, 25},    // 27
    };
    for (const auto& row : rows) {
      QVERIFY2(row.label->width() == row.width,
               qPrintable(QStringLiteral("%1 is %2 wide").arg(row.name).arg(row.label->width())));
      QVERIFY2(row.label->height() == 13, row.name);
    }
    const QFontMetrics metrics = form->Label4->fontMetrics();
    QCOMPARE(metrics.boundingRect("W").height(), 13);
    QCOMPARE(metrics.boundingRect("0").height(), 13);
    QCOMPARE(form->Panel1->font().pixelSize(), 16);
    QCOMPARE(QFontInfo(form->Panel1->font()).family(), "DejaVu Sans Condensed");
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

  void opensWithTheTextsForThirtyFour() {
    const int counts = fee::kLastCount - fee::kFirstCount + 1;
    QCOMPARE(form->ComboBox1->Items().Count(), counts);
    for (int i = 0; i < counts; ++i)
      QCOMPARE(form->ComboBox1->Items()[i], std::to_string(fee::kFirstCount + i));
    QCOMPARE(form->ComboBox1->ItemIndex(), 29);
    QCOMPARE(form->ComboBox1->Text(), "34");
    QCOMPARE(FieldTexts(*form),
             QStringList({"30", "600.10", "180.03", "508.28", "420.07", "88.21"}));
    QCOMPARE(form->Panel7->Caption(), "Bij 34 stuks ontvangt u 30% korting ");
  }

  void panelsPaintTheirBevelAndCaptionLine() {
    const QImage image = Grab(*form);
    const QColor light = Color(TColor::clBtnHighlight), shadow = Color(TColor::clBtnShadow);
    // Panel2: 16, 40, 345 x 25.
    QCOMPARE(At(image, 100, 40), light);
    QCOMPARE(At(image, 100, 64), shadow);
    QCOMPARE(At(image, 100, 41), Color(TColor::clBtnFace));
    // The caption's line starts at row 6 of a 25-pixel panel and at row 2 of
    // Panel7 (17 high), and the text stays within that line.
    const int line = form->Panel2->fontMetrics().height();
    QCOMPARE(form->Panel2->CaptionLine().top(), 6);
    QCOMPARE(form->Panel7->CaptionLine().top(), 2);
    const QList<int> rows2 = InkRows(image, {18, 41, 340, 23});
    QVERIFY(!rows2.isEmpty());
    QVERIFY(rows2.first() >= 40 + 6 && rows2.last() < 40 + 6 + line);
    const QList<int> rows7 = InkRows(image, {18, 97, 340, 15});
    QVERIFY(!rows7.isEmpty());
    QVERIFY(rows7.first() >= 96 + 2 && rows7.last() < 96 + 2 + line);
    // Captionless panels show only face inside.
    QVERIFY(InkRows(image, {18, 257, 340, 23}).isEmpty());
  }

  void laterControlsCoverTheSeams() {
    const QImage image = Grab(*form);
    const QColor light = Color(TColor::clBtnHighlight), shadow = Color(TColor::clBtnShadow);
    QCOMPARE(At(image, 16, 50), shadow);    // Panel3's right column over Panel2's left
    QCOMPARE(At(image, 16, 220), light);    // Panel5's left column over Panel3's right
    QCOMPARE(At(image, 360, 50), light);    // Panel4's left column over Panel2's right
    QCOMPARE(At(image, 360, 100), shadow);  // Panel7's right column over Panel4's left
    QCOMPARE(At(image, 200, 40), light);    // Panel2's top row over Panel1's bottom
    QCOMPARE(At(image, 240, 112), shadow);  // Panel7's bottom row over Edit2's top
    QCOMPARE(At(image, 240, 232), shadow);  // Panel5's bottom row over Edit4's top
    // Outside the controls' extent the face shows.
    QCOMPARE(At(image, 390, 290), Color(TColor::clBtnFace));
  }

  void buttonDrawsPictureUnpressedAndPressed() {
    const QColor black(0, 0, 0), green(0, 255, 0), face = Color(TColor::clBtnFace);
    const int left = 326, top = 8;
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
    QCOMPARE(QApplication::focusWidget(), form->ComboBox1);
    const QList<QWidget*> cycle = {form->Edit4, form->Edit1, form->Edit2,    form->Edit3,
                                   form->Edit5, form->Edit6, form->ComboBox1};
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
    QTest::mouseClick(form->Client(), Qt::LeftButton, {}, {390, 290});
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form->ComboBox1);
  }

  void resultFieldsCanBeCopiedButNotChanged() {
    QTest::keyClick(form->ComboBox1, Qt::Key_Tab);  // Edit4, entered by the keyboard
    TEdit* total = form->Edit4;
    QCOMPARE(QApplication::focusWidget(), total);
    QCOMPARE(total->selectedText(), "508.28");
    QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "508.28");

    QTest::keyClicks(total, "12");
    QTest::keyClick(total, Qt::Key_Backspace);
    QTest::keyClick(total, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText("999.99");
    QTest::keyClick(total, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(total, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(total->Text(), "508.28");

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
    QCOMPARE(At(image, 268, 125), QColor(255, 255, 200));  // Edit2, read-only, not greyed
    QCOMPARE(At(image, 268, 245), QColor(255, 255, 255));  // Edit4 is white
    QCOMPARE(At(image, 390, 290), QColor(200, 210, 220));  // the face
    QCOMPARE(At(image, 20, 44), QColor(200, 210, 220));    // inside a panel
  }

  void scrollBarsOnlyWhileTheControlsDoNotFit() {
    const struct {
      QSize client;
      bool horizontal, vertical;
    } rows[] = {
        {{500, 400}, false, false}, {{377, 281}, false, false}, {{300, 400}, true, false},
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
    QCOMPARE(form->Edit2->geometry(), QRect(224, 112, 49, 21));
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
    // Eight lines, a one-pixel frame above and below, under the 21-pixel
    // control: 8 x 13 + 2 + 21 = 127 with the window's face.
    QCOMPARE(line, 13);
    QCOMPARE(popup->height() + list->height(), 127);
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
    const struct {
      TEdit* control;
      const char* name;
      const char* unit;    // its description
      TLabel* labelledBy;  // the caption that names it, if one does alone
    } rows[] = {
        {form->Edit2, "Kosten zonder korting", "Euro", form->Label8},
        {form->Edit1, "Korting", "%", form->Label3},
        {form->Edit3, "Korting (bedrag)", "Euro", nullptr},
        {form->Edit5, "Kosten met korting", "Euro", form->Label9},
        {form->Edit6, "Btw 21%", "Euro", form->Label10},
        {form->Edit4, "Uw registratiebedrag bedraagt", "Euro incl.Btw", form->Label4},
    };
    for (const auto& row : rows) {
      QAccessibleInterface* field = QAccessible::queryAccessibleInterface(row.control);
      QVERIFY2(field, row.name);
      QCOMPARE(field->text(QAccessible::Name), row.name);
      QCOMPARE(field->text(QAccessible::Description), row.unit);
      const QString text = row.control->text();
      QCOMPARE(field->text(QAccessible::Value), text);
      QVERIFY2(field->state().readOnly && !field->state().editable, row.name);
      // Read, never written: no client can change the text.
      QVERIFY2(!field->editableTextInterface(), row.name);
      QAccessibleTextInterface* reading = field->textInterface();
      QVERIFY2(reading, row.name);
      QCOMPARE(reading->text(0, reading->characterCount()), text);
      int start = -1, end = -1;
      reading->attributes(text.size() - 1, &start, &end);
      QVERIFY2(start == 0 && end == text.size(), row.name);  // one run: the whole text
      QStringList labels;
      for (const auto& [label, relation] : field->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
      // One label, the caption that names it, or none: a screen reader
      // reads the first label in place of the name.
      const QStringList named =
          row.labelledBy ? QStringList{row.labelledBy->CaptionText()} : QStringList{};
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
    QCOMPARE(button->text(QAccessible::Name), "Berekenen");
    QCOMPARE(button->text(QAccessible::Description), "Berekenen");
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  }

  void assistiveTechnologyReadsAndChoosesInTheList() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->ComboBox1);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), "Het aantal gekozen programma's bedraagt");
    QCOMPARE(list->text(QAccessible::Value), "34");
    QCOMPARE(list->textInterface()->text(0, 2), "34");
    QVERIFY(list->state().expandable);
    QCOMPARE(list->childCount(), 30);
    QCOMPARE(list->child(0)->text(QAccessible::Name), "5");
    QCOMPARE(list->child(0)->role(), QAccessible::MenuItem);
    QVERIFY(list->child(29)->state().selected);
    QVERIFY(!list->child(28)->state().selected);
    QCOMPARE(list->indexOfChild(list->child(7)), 7);
    QCOMPARE(list->child(3)->parent(), list);
    QStringList labels;
    for (const auto& [label, relation] : list->relations(QAccessible::Label))
      labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{form->Panel2->CaptionText()});
    QCOMPARE(list->text(QAccessible::Description), "Stuks");

    // Pressing an item chooses it as the user does: the fields blank.
    list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(form->ComboBox1->Text(), "5");
    QCOMPARE(FieldTexts(*form), QStringList(6, " "));
    QVERIFY(list->child(0)->state().selected);
  }
};

VELMORA_WINDOW_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
