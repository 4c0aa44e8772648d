// What the window does, driven as a person would on the offscreen platform:
// picking a count blanks the results, a click on the button fills them in,
// no key calculates, and an error shows in a box while the program goes on.
#include <QAbstractItemView>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <new>
#include <stdexcept>

#include "FeeTableFile.hpp"
#include "TStartUp.hpp"
#include "WindowFixture.hpp"
#include "WindowTestMain.hpp"

namespace {

const QStringList kBlank(6, QStringLiteral(" "));

#ifndef VELMORA_FEE_TABLE
#error "VELMORA_FEE_TABLE names the fee table's data file"
#endif

// The fee table's row of a count, read from its data file.
const fee::TFeeTexts& Row(int count) {
  static const std::vector<TFeeTableRow> rows = ReadFeeTable(VELMORA_FEE_TABLE);
  return rows.at(count - fee::kFirstCount).Texts;
}

// A row's texts in the order of FieldTexts, Edit1 .. Edit6.
QStringList InFieldOrder(const fee::TFeeTexts& t) {
  const auto q = [](const std::string& text) { return QString::fromStdString(text); };
  return {q(t.DiscountPercent), q(t.CostWithoutDiscount), q(t.DiscountAmount),
          q(t.Total),           q(t.CostWithDiscount),    q(t.VatAmount)};
}

std::string TotalOf(int count) {
  return Row(count).Total;
}

// What the error box showed, read while it is up, and then closed with OK.
struct BoxSeen {
  QString text, caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool applicationModal = false;
  Qt::TextFormat format = Qt::AutoText;
};

// Answers the next error box from inside its own event loop, for as long as
// it lives.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(BoxSeen& seen) {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, &seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      timer_.stop();
      seen = {box->text(),
              box->windowTitle(),
              box->icon(),
              static_cast<int>(box->buttons().size()),
              box->windowModality() == Qt::ApplicationModal,
              box->textFormat()};
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer_.start(10);
  }

 private:
  QTimer timer_;
};

// An object whose event handling fails, as a broken override would.
class FailingForm : public TForm {
 public:
  FailingForm() {
    OnCreate = [](TObject*) { throw std::runtime_error("Creation failed"); };
    DoCreate();
  }
};

}  // namespace

class BehaviourTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;

  // Picks a count in the list with the keyboard, as a user does.
  void PickWithKeys(int count) {
    QTest::keyClick(form->ComboBox1, Qt::Key_Home);
    for (int i = fee::kFirstCount; i < count; ++i) QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    QCOMPARE(form->ComboBox1->Text(), std::to_string(count));
  }
  void Click() { QTest::mouseClick(form->SpeedButton1, Qt::LeftButton, {}, {12, 12}); }

 private slots:
  void init() { form = ShowWindow(); }
  void cleanup() { form.reset(); }

  void opensOnThirtyFourWithNothingBlanked() {
    QCOMPARE(form->ComboBox1->ItemIndex(), 29);
    QCOMPARE(FieldTexts(*form), InFieldOrder(Row(34)));
    QCOMPARE(QApplication::focusWidget(), form->ComboBox1);
  }

  void pickingACountBlanksEveryField() {
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QCOMPARE(form->ComboBox1->Text(), "33");
    QCOMPARE(FieldTexts(*form), kBlank);

    // By the mouse, in the opened list.
    Click();
    form->ComboBox1->showPopup();
    QAbstractItemView* view = form->ComboBox1->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = form->ComboBox1->model()->index(20, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QCOMPARE(form->ComboBox1->Text(), "25");
    QCOMPARE(FieldTexts(*form), kBlank);
  }

  void aClickShowsTheTextsOfTheSelectedCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("texts");  // Edit1 .. Edit6
    for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count)
      QTest::newRow(QByteArray::number(count)) << count << InFieldOrder(Row(count));
  }
  void aClickShowsTheTextsOfTheSelectedCount() {
    QFETCH(int, count);
    QFETCH(QStringList, texts);
    PickWithKeys(count);
    Click();
    QCOMPARE(FieldTexts(*form), texts);
    Click();  // again, unchanged
    QCOMPARE(FieldTexts(*form), texts);
  }

  void aClickRightAfterStartWritesTheSameTexts() {
    const QStringList opening = FieldTexts(*form);
    Click();
    QCOMPARE(FieldTexts(*form), opening);
  }

  void goingBackToTheFormerCountStaysBlankUntilAClick() {
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QTest::keyClick(form->ComboBox1, Qt::Key_Down);
    QCOMPARE(form->ComboBox1->Text(), "34");
    QCOMPARE(FieldTexts(*form), kBlank);
    Click();
    QCOMPARE(form->Edit4->Text(), TotalOf(34));
  }

  void onlyALeftClickReleasedOverTheButtonCalculates() {
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QTest::mouseClick(form->SpeedButton1, Qt::RightButton, {}, {12, 12});
    QTest::mouseClick(form->SpeedButton1, Qt::MiddleButton, {}, {12, 12});
    QCOMPARE(FieldTexts(*form), kBlank);
    // Pressed over it, released elsewhere: no click, and it shows unpressed.
    QTest::mousePress(form->SpeedButton1, Qt::LeftButton, {}, {12, 12});
    QVERIFY(form->SpeedButton1->isDown());
    QTest::mouseMove(form->SpeedButton1, {40, 40});
    QTest::mouseRelease(form->SpeedButton1, Qt::LeftButton, {}, {40, 40});
    QVERIFY(!form->SpeedButton1->isDown());
    QCOMPARE(FieldTexts(*form), kBlank);
    Click();
    QCOMPARE(form->Edit4->Text(), TotalOf(33));
  }

  void noKeyCalculates() {
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    const QList<Qt::Key> keys = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                 Qt::Key_B,      Qt::Key_F1,    Qt::Key_Escape};
    QList<QWidget*> targets = {form->SpeedButton1, form.get(), form->Client()};
    for (TEdit* field :
         {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6})
      targets << field;
    for (QWidget* target : targets)
      for (Qt::Key key : keys) {
        QTest::keyClick(target, key);
        QTest::keyClick(target, key, Qt::AltModifier);
      }
    QTest::keyClick(form->ComboBox1, Qt::Key_Return);
    QTest::keyClick(form->ComboBox1, Qt::Key_Space);
    QTest::keyClick(form->ComboBox1, Qt::Key_Escape);
    QCOMPARE(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(FieldTexts(*form), kBlank);
  }

  void titleComesFromTheProgramFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case with extension") << "/opt/apps/FEECALC.EXE"
                                               << "Feecalc";
    QTest::newRow("cut at the first full stop") << "fee.calc.exe"
                                                << "fee";
    QTest::newRow("no full stop") << "FEECALC"
                                  << "Feecalc";
    QTest::newRow("first character kept") << "/usr/bin/velmora"
                                          << "velmora";
    QTest::newRow("mixed case") << "/x/VeLmOrA"
                                << "Velmora";
    QTest::newRow("dots in folders do not count") << "/home/a.b/Fee"
                                                  << "Fee";
    QTest::newRow("non-ASCII") << "/x/ÉCLAIR.bin"
                               << "Éclair";
  }
  void titleComesFromTheProgramFile() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFromPath(path), title);
  }

  void theTitleNamesTheProgramNotTheWindow() {
    const QString title = TApplication::Instance()->Title();
    QCOMPARE(title, TApplication::TitleFromPath(QCoreApplication::applicationFilePath()));
    QCOMPARE(QCoreApplication::applicationName(), title);
    QVERIFY(!form->windowTitle().contains(title));
  }

  void aFailedConversionShowsTheBoxAndTheProgramGoesOn() {
    form->ComboBox1->Items().Add("3,5");
    QTest::keyClick(form->ComboBox1, Qt::Key_End);  // the user picks it: all blank
    BoxSeen seen;
    BoxAnswerer answer(seen);
    Click();
    QCOMPARE(seen.text, "'3,5' is not a valid floating point value.");
    QCOMPARE(seen.caption, TApplication::Instance()->Title());
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.applicationModal);
    QCOMPARE(FieldTexts(*form), kBlank);  // stopped before writing anything
    QVERIFY(!form->SpeedButton1->isDown());
    QTRY_COMPARE(QApplication::activeWindow(), form.get());

    PickWithKeys(5);
    Click();
    QCOMPARE(form->Edit4->Text(), TotalOf(5));
  }

  void outOfMemoryInAHandlerIsReportedSo() {
    form->SpeedButton1->OnClick = [this](TObject*) {
      form->Edit6->SetText("1.00");  // written before the failure: it stays
      throw std::bad_alloc();
    };
    BoxSeen seen;
    BoxAnswerer answer(seen);
    Click();
    QCOMPARE(seen.text, "Out of memory.");
    QCOMPARE(form->Edit6->Text(), "1.00");
    QCOMPARE(form->Edit5->Text(), Row(34).CostWithDiscount);
    QVERIFY(!form->SpeedButton1->isDown());
  }

  void aMessageThatLooksLikeMarkupShowsAsWritten() {
    form->SpeedButton1->OnClick = [](TObject*) {
      throw std::runtime_error("<b>3,5</b> &amp; <a href='x'>meer</a>");
    };
    BoxSeen seen;
    BoxAnswerer answer(seen);
    Click();
    QCOMPARE(seen.text, "<b>3,5</b> &amp; <a href='x'>meer</a>.");
    QCOMPARE(seen.format, Qt::PlainText);
  }

  void theCommandLineNeverReachesTheToolkit() {
    // Qt would mirror the window for -reverse, read a style sheet for
    // -stylesheet and leave X11 for -platform; none of it is passed on.
    char program[] = "/usr/bin/velmora";
    char* argv[] = {program,
                    const_cast<char*>("-reverse"),
                    const_cast<char*>("-stylesheet"),
                    const_cast<char*>("/tmp/x.qss"),
                    const_cast<char*>("-platform"),
                    const_cast<char*>("offscreen"),
                    nullptr};
    const TStartUp startUp(6, argv, {});
    QStringList passed;
    for (int i = 0; i < startUp.argc; ++i) passed << startUp.argv[i];
    // The first argument, which Qt makes the instance name of, is the title,
    // which comes from the running program file.
    QStringList expected = {TApplication::Instance()->Title()};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      expected << "-platform"
               << "xcb;wayland";
    QCOMPARE(passed, expected);
    QCOMPARE(startUp.argv.back(), nullptr);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }

  void aClickWithNothingSelectedSaysSoAndWritesNothing() {
    form->ComboBox1->SetItemIndex(-1);
    BoxSeen seen;
    BoxAnswerer answer(seen);
    Click();
    QCOMPARE(seen.text, "List index out of bounds (-1).");
    QCOMPARE(form->Edit4->Text(), TotalOf(34));
  }

  void aFailedCreationStillOpensTheWindow() {
    BoxSeen seen;
    BoxAnswerer answer(seen);
    FailingForm failed;
    QCOMPARE(seen.text, "Creation failed.");
    failed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&failed));
  }

  // How long the tool-tip stays up is seen on a real X server
  // (tests/e2e/tooltip-test).
  void theButtonAloneHasATooltipAfterHalfASecond() {
    QCOMPARE(form->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(form->SpeedButton1->Hint(), "Berekenen");
    for (QWidget* other : form->Client()->findChildren<QWidget*>())
      if (other != form->SpeedButton1) QVERIFY(other->toolTip().isEmpty());

    // Resting on the button brings it up.
    QTest::mouseMove(form->SpeedButton1, {12, 12});
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(QToolTip::text(), "Berekenen");
  }
};

VELMORA_WINDOW_TEST_MAIN(BehaviourTest)
#include "BehaviourTest.moc"
