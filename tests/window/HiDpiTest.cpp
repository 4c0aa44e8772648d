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
    const formlayout::TRect outer = Description().Bounds;
    QCOMPARE(form->frameGeometry().size(), QSize(outer.Width, outer.Height));
    QVERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(!form->verticalScrollBar()->isVisible());

    const QImage image = Grab(*form);
    QCOMPARE(image.size(), form->Client()->size() * 1.5);
    QCOMPARE(form->Edit2->geometry(), Bounds("Edit2"));

    // Panel2's bevel and the button's picture land on their scaled places.
    const QRect panel = Bounds("Panel2"), button = Bounds("SpeedButton1");
    QCOMPARE(At(image, panel.center().x(), panel.top()), Color(TColor::clBtnHighlight));
    QCOMPARE(At(image, panel.center().x(), panel.bottom()), Color(TColor::clBtnShadow));
    // The picture's row 1, column 4: green.
    QCOMPARE(QColor(image.pixel(qRound((button.left() + 4 + 4.5) * 1.5),
                                qRound((button.top() + 4 + 1.5) * 1.5))),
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
    QCOMPARE(button->rect(), OnScreen(client, Bounds("SpeedButton1")));
    QAccessibleTextInterface* text = button->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()),
             QString::fromStdString(Description().Control("SpeedButton1").Hint));
    for (int offset = 0; offset < text->characterCount(); ++offset) {
      const QRect character = text->characterRect(offset);
      QVERIFY(button->rect().contains(character));
      QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    QAccessibleInterface* total = QAccessible::queryAccessibleInterface(form->Edit4);
    QCOMPARE(total->rect(), OnScreen(client, Bounds("Edit4")));
    QVERIFY(total->rect().contains(total->textInterface()->characterRect(0)));
  }

 private:
  // A control's place in units on the screen at the scale of 1.5: each
  // edge at its scaled place, rounded (326, 8, 25 x 25 units: 489 to 527
  // and 12 to 50 pixels, 38 x 38).
  static QRect OnScreen(const QRect& client, const QRect& units) {
    const auto device = [](int unit) { return qRound(unit * 1.5); };
    return QRect(QPoint(device(units.left()), device(units.top())),
                 QPoint(device(units.left() + units.width()) - 1,
                        device(units.top() + units.height()) - 1))
        .translated(client.topLeft());
  }
};

VELMORA_WINDOW_TEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
