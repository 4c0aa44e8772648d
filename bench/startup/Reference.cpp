// The yardstick for start-up: a bare Qt Widgets window of about the
// program's size with a handful of standard controls, default style, no
// pictures of its own.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Reference"));
  window.move(907, 159);
  window.resize(407, 314);
  new QLabel(QStringLiteral("Het aantal gekozen programma's bedraagt"), &window);
  auto* list = new QComboBox(&window);
  list->setGeometry(224, 72, 41, 21);
  for (int count = 5; count <= 34; ++count) list->addItem(QString::number(count));
  list->setCurrentIndex(29);
  const char* texts[] = {"30", "600.10", "180.03", "420.07", "88.21", "508.28"};
  for (int i = 0; i < 6; ++i) {
    auto* field = new QLineEdit(QString::fromLatin1(texts[i]), &window);
    field->setReadOnly(true);
    field->setGeometry(224, 112 + 24 * i, 49, 21);
    auto* label = new QLabel(QStringLiteral("Euro"), &window);
    label->move(280, 120 + 24 * i);
  }
  new QPushButton(QStringLiteral("Berekenen"), &window);
  window.show();
  return application.exec();
}
