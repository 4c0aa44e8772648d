// What a click costs the window: the handler alone, and the handler with the
// six fields painted again (on the offscreen platform, into the backing store).
#include <QTest>
#include <memory>

#include "Pictures.hpp"
#include "TApplication.hpp"
#include "Velmora.hpp"

class ClickBench : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;

 private slots:
  void initTestCase() {
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  void cleanupTestCase() { form.reset(); }

  void handler() {
    QBENCHMARK {
      form->Button2Click(form->SpeedButton1);
    }
    QCOMPARE(form->Edit4->Text(), "508.28");
  }

  void handlerAndRepaint() {
    QBENCHMARK {
      form->Button2Click(form->SpeedButton1);
      for (TEdit* field :
           {form->Edit6, form->Edit5, form->Edit3, form->Edit2, form->Edit4, form->Edit1})
        field->repaint();
    }
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  application.SetIcon(WindowIcon());
  ClickBench bench;
  return QTest::qExec(&bench, argc, argv);
}
#include "click_bench.moc"
