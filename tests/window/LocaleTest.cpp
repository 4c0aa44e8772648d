// Run under a Dutch locale, whose decimal separator is a comma: the toolkit
// reads it at start, the window makes it "." for the whole run, and a locale
// change announced later does not undo that.
#include "WindowFixture.hpp"
#include "WindowTestMain.hpp"
#include "fee/NumberText.hpp"

class LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void theToolkitStartsWithTheSystemsSeparator() {
    QCOMPARE(QLocale::system().decimalPoint(), ",");
    QCOMPARE(fee::DecimalSeparator(), ',');
  }

  void theWindowKeepsAFullStopWhateverTheSystemAnnounces() {
    auto form = ShowWindow();
    QCOMPARE(fee::DecimalSeparator(), '.');
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton, {}, {12, 12});
    QCOMPARE(form->Edit4->Text(), "500.38");

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(fee::DecimalSeparator(), '.');
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton, {}, {12, 12});
    QCOMPARE(form->Edit4->Text(), "498.89");
  }

  void withoutTheWindowsWordTheToolkitReadsTheSystemAgain() {
    TApplication& application = *TApplication::Instance();
    application.UpdateFormatSettings = true;
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&application, &change);
    QCOMPARE(fee::DecimalSeparator(), ',');
    fee::SetDecimalSeparator('.');
    application.UpdateFormatSettings = false;
  }
};

VELMORA_WINDOW_TEST_MAIN(LocaleTest)
#include "LocaleTest.moc"
