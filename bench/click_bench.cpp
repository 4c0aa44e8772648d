// What a click costs the window: the handler alone, and the handler with the
// six fields painted again (on the offscreen platform, into the backing store).
#include <QTest>
#include <memory>
#include <string>
#include <vector>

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
    // The window opens with the texts of its count, which a click writes again.
    const std::string opening = form->Edit4->Text();
    QBENCHMARK {
      form->Button2Click(form->SpeedButton1);
    }
    QVERIFY(form->Edit4->Text() == opening);
  }

  void handlerAndRepaint() {
    std::vector<TEdit*> fields;
    for (const formlayout::TFocusLine& field : form->Layout().InWritingOrder())
      fields.push_back(form->Control<TEdit>(field.Control));
    QBENCHMARK {
      form->Button2Click(form->SpeedButton1);
      for (TEdit* field : fields) field->repaint();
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
