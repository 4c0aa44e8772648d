// Run under a Dutch locale, whose decimal separator is a comma: the toolkit
// reads it at start, the window makes it "." for the whole run, and a locale
// change announced later does not undo that.
#include "FormatSettings.hpp"
#include "WindowFixture.hpp"
#include "WindowTestMain.hpp"

// Puts the process's number format back as it was, also when a check fails.
class StateRestorer {
 public:
  ~StateRestorer() { formatsettings::Restore(saved_); }

 private:
  const formatsettings::State saved_ = formatsettings::Current();
};

class LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void theToolkitStartsWithTheSystemsSeparator() {
    QCOMPARE(QLocale::system().decimalPoint(), ",");
    QCOMPARE(formatsettings::DecimalSeparator(), ',');
  }

  void theWindowKeepsAFullStopWhateverTheSystemAnnounces() {
    auto form = ShowWindow();
    QCOMPARE(formatsettings::DecimalSeparator(), '.');
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton, {}, {12, 12});
    QCOMPARE(form->Edit4->Text(), "500.38");

    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(formatsettings::DecimalSeparator(), '.');
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton, {}, {12, 12});
    QCOMPARE(form->Edit4->Text(), "498.89");
  }

  void withoutTheWindowsWordTheToolkitReadsTheSystemAgain() {
    const StateRestorer restore;
    formatsettings::Restore({'.', false});  // following the system again
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCOMPARE(formatsettings::DecimalSeparator(), ',');
  }
};

VELMORA_WINDOW_TEST_MAIN(LocaleTest)
#include "LocaleTest.moc"
