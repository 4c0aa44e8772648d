// At 144 dpi (a scale of 1.5) the whole window grows in proportion: the
// layout stays in 96-dpi units, every pixel of it becomes 1.5, and the
// controls still fit without scroll bars.
#include <qpa/qplatformwindow.h>

#include <QAccessible>
#include <QScrollBar>
#include <QWindow>

#include "WindowFixture.hpp"
#include "WindowTestMain.hpp"

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowScalesAsAWhole() {
    auto form = ShowWindow();
    QCOMPARE(form->devicePixelRatio(), 1.5);
    QCOMPARE(form->frameGeometry().size(), QSize(409, 339));
    QVERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(!form->verticalScrollBar()->isVisible());

    const QImage image = Grab(*form);
    QCOMPARE(image.size(), form->Client()->size() * 1.5);
    QCOMPARE(form->Edit2->geometry(), QRect(224, 112, 49, 21));

    // Panel2's bevel and the button's picture land on their scaled places.
    QCOMPARE(At(image, 100, 40), Color(TColor::clBtnHighlight));
    QCOMPARE(At(image, 100, 64), Color(TColor::clBtnShadow));
    QCOMPARE(QColor(image.pixel(qRound((326 + 4 + 4.5) * 1.5), qRound((8 + 4 + 1.5) * 1.5))),
             QColor(0, 255, 0));
  }

  // Assistive technology is told where the screen shows each part, in
  // device pixels: the window's client area itself, and a part at its
  // scaled place in it, its text's characters within it.
  void assistiveTechnologyIsToldDevicePixels() {
    auto form = ShowWindow();
    const QRect client = form->windowHandle()->handle()->geometry();
    QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->rect(), client);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form->SpeedButton1);
    // 326, 8, 25 x 25 units: 489 to 527 and 12 to 50 pixels.
    QCOMPARE(button->rect(), QRect(client.topLeft() + QPoint(489, 12), QSize(38, 38)));
    QAccessibleTextInterface* text = button->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), "Berekenen");
    for (int offset = 0; offset < text->characterCount(); ++offset) {
      const QRect character = text->characterRect(offset);
      QVERIFY(button->rect().contains(character));
      QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    QAccessibleInterface* total = QAccessible::queryAccessibleInterface(form->Edit4);
    QCOMPARE(total->rect(), QRect(client.topLeft() + QPoint(336, 348), QSize(74, 32)));
    QVERIFY(total->rect().contains(total->textInterface()->characterRect(0)));
  }
};

VELMORA_WINDOW_TEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
