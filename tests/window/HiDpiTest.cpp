// At 144 dpi (a scale of 1.5) the whole window grows in proportion: the
// layout stays in 96-dpi units, every pixel of it becomes 1.5, and the
// controls still fit without scroll bars.
#include <QScrollBar>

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
};

VELMORA_WINDOW_TEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
