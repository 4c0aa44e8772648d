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
};

VELMORA_WINDOW_TEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
