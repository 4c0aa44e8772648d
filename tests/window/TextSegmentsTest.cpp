// The pieces of text a screen reader reads, and every text call of every
// control at the ends of its text and beyond them: each answers at once.
#include <QAccessible>
#include <QtTest>
#include <algorithm>
#include <climits>

#include "TTextSegments.hpp"
#include "Velmora.hpp"
#include "WindowTestMain.hpp"

using TTextSegments::Find;
using TTextSegments::TSegment;
using TTextSegments::TWhich;

// QTest::addColumn and QFETCH carry a column's values through Qt's meta-type system, so both enum
// types are made known to it at global scope before the class uses them.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(TWhich)

class TextSegmentsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs findsThePiece once for each row. A piece runs from start up to, but not
  // including, end, and a word takes the blank behind it along: "Het " is 0 to 4.
  void findsThePiece_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("kind");
    QTest::addColumn<TWhich>("which");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const auto Word = QAccessible::WordBoundary, Char = QAccessible::CharBoundary,
               Line = QAccessible::LineBoundary, Sentence = QAccessible::SentenceBoundary;
    const QString prompt = "Het aantal gekozen";  // words at 0, 4, 11; length 18
    // clang-format off
    QTest::newRow("word at the start")       << prompt << 0  << Word << TWhich::At     << 0  << 4;
    // Offset 10 is the blank after "aantal", which still belongs to that word, hence 4 to 11.
    QTest::newRow("word at its blank")       << prompt << 10 << Word << TWhich::At     << 4  << 11;
    // Offset 18 lies behind the last character. A word is still found there, whereas a character
    // is not: that row expects the empty piece 18 to 18.
    QTest::newRow("last word at the end")    << prompt << 18 << Word << TWhich::At     << 11 << 18;
    QTest::newRow("word before the end")     << prompt << 18 << Word << TWhich::Before << 4  << 11;
    QTest::newRow("nothing after the end")   << prompt << 18 << Word << TWhich::After  << 18 << 18;
    QTest::newRow("nothing before the start")<< prompt << 0  << Word << TWhich::Before << 0  << 0;
    QTest::newRow("word after")              << prompt << 5  << Word << TWhich::After  << 11 << 18;
    QTest::newRow("no character at the end") << prompt << 18 << Char << TWhich::At     << 18 << 18;
    QTest::newRow("last character before")   << prompt << 18 << Char << TWhich::Before << 17 << 18;
    QTest::newRow("character")               << prompt << 3  << Char << TWhich::At     << 3  << 4;
    QTest::newRow("line at the end")         << prompt << 18 << Line << TWhich::At     << 0  << 18;
    // An offset below 0 gives an empty piece at 0; it isn't moved to 0, where a word would be 0 to
    // 4. Beyond the length, the empty piece stands at the end.
    QTest::newRow("sentence at minus one")   << prompt << -1 << Sentence << TWhich::At << 0  << 0;
    QTest::newRow("word at the least int")   << prompt << INT_MIN << Word << TWhich::At << 0 << 0;
    QTest::newRow("word at the largest int") << prompt << INT_MAX << Word << TWhich::At << 18 << 18;
    // Blanks ahead of the first word make a piece of their own, so "www" begins at 2.
    QTest::newRow("leading blanks")          << "  www" << 0 << Word << TWhich::At     << 0  << 2;
    QTest::newRow("empty text")              << ""      << 0 << Word << TWhich::At     << 0  << 0;
    // A lone blank is what the result fields hold after a change of the count; it counts as a
    // character, unlike empty text.
    QTest::newRow("blank field, character")  << " "     << 0 << Char << TWhich::At     << 0  << 1;
    // clang-format on
  }
  void findsThePiece() {
    // QFETCH finds a column by the variable's name and checks its type, so both must match the
    // addColumn calls.
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, kind);
    QFETCH(TWhich, which);
    QFETCH(int, start);
    QFETCH(int, end);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(Find(text, offset, kind, which), (TSegment{start, end}));
  }

  void slicesWithinTheText() {
    QCOMPARE(TTextSegments::Slice("508.28", INT_MIN, INT_MAX), "508.28");
    // The second number is an end, not a length: an end before the start gives nothing, where a
    // length of 2 would give "28".
    QCOMPARE(TTextSegments::Slice("508.28", 4, 2), "");
    QCOMPARE(TTextSegments::Slice("508.28", 4, INT_MAX), "28");
  }

  // Every text call of every control, at the offsets a screen reader may
  // send, with every kind of piece: each returns, inside the text.
  void everyControlAnswersEveryOffset() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QList<QWidget*> widgets = form.findChildren<QWidget*>();
    int texts = 0;
    for (QWidget* widget : widgets) {
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
      QAccessibleTextInterface* text = node ? node->textInterface() : nullptr;
      if (!text) continue;
      ++texts;
      const int length = text->characterCount();
      const QString name = node->text(QAccessible::Name);
      // For a text of length 6 these are the two extremes, -1, 0, 5, 6 and 7. An empty text merely
      // repeats some of them.
      for (const int offset : {INT_MIN, -1, 0, length - 1, length, length + 1, INT_MAX}) {
        for (const auto kind :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
          // Starting from -2, a call that leaves start or end unset fails the range check below.
          int start = -2, end = -2;
          for (const auto call : {&QAccessibleTextInterface::textBeforeOffset,
                                  &QAccessibleTextInterface::textAtOffset,
                                  &QAccessibleTextInterface::textAfterOffset}) {
            const QString piece = (text->*call)(offset, kind, &start, &end);
            QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(name));
            // The text returned and the offsets reported must describe the same piece.
            QCOMPARE(piece.size(), end - start);
          }
        }
        QVERIFY(text->text(offset, INT_MAX).size() <= length);
        QVERIFY(text->text(INT_MIN, offset).size() <= length);
        // Only returning matters here; the rectangle for an offset outside the text isn't checked.
        text->characterRect(offset);
        int runStart = -2, runEnd = -2;
        text->attributes(offset, &runStart, &runEnd);
        text->setCursorPosition(offset);
        QVERIFY(0 <= text->cursorPosition() && text->cursorPosition() <= length);
        // One selection starts far before the text and the next ends far behind it, so each offset
        // serves as both end and start.
        text->setSelection(0, INT_MIN, offset);
        text->setSelection(0, offset, INT_MAX);
        text->removeSelection(0);
      }
      // A character in the text is where the control shows it.
      if (length > 0 && !text->text(0, 1).trimmed().isEmpty()) {
        const QRect first = text->characterRect(0);
        QVERIFY2(!first.isEmpty(), qPrintable(name));
        QVERIFY2(node->rect().intersects(first), qPrintable(name));
        // A round trip in screen coordinates: the middle of the first character's rectangle must
        // lead back to offset 0.
        QCOMPARE(text->offsetAtPoint(first.center()), 0);
      }
    }
    // Every caption, field and the list.
    const auto shown = std::count_if(widgets.begin(), widgets.end(), [](QWidget* w) {
      return dynamic_cast<TLabel*>(w) || dynamic_cast<TPanel*>(w) || dynamic_cast<TEdit*>(w) ||
             dynamic_cast<TComboBox*>(w);
    });
    // Controls without a text interface are skipped above, so this count, taken from the widgets'
    // classes, catches one that has lost its interface.
    QCOMPARE(texts, shown);
  }
};

// The macro builds the TApplication first, which installs the toolkit's accessible interfaces
// before any form exists; Qt would otherwise keep its own for controls already asked about.
VELMORA_WINDOW_TEST_MAIN(TextSegmentsTest)
#include "TextSegmentsTest.moc"
