// Writes what the window shows, its opened list and an error box, into one
// PNG file: run once under the program's own font configuration and once
// under the system's, the two files must be the same to the pixel.
// Usage: GrabWindow FILE (on the offscreen platform)
#include <QAbstractItemView>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <cstdio>

#include "Pictures.hpp"
#include "TApplication.hpp"
#include "WindowFixture.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: GrabWindow FILE\n");
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  TApplication application(argc, argv);
  application.SetIcon(WindowIcon());
  const auto form = ShowWindow();
  const QImage window = Grab(*form);

  form->ComboBox1->showPopup();
  QAbstractItemView* view = form->ComboBox1->view();
  if (!QTest::qWaitFor([view] { return view->isVisible(); })) return 1;
  const QImage list = view->window()->grab().toImage();
  form->ComboBox1->hidePopup();

  QMessageBox box(QMessageBox::Critical, application.Title(),
                  "'3,5' is not a valid floating point value.", QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  const QImage message = box.grab().toImage();

  QImage all(window.width() + list.width() + message.width(),
             std::max({window.height(), list.height(), message.height()}), QImage::Format_RGB32);
  all.fill(Qt::black);
  QPainter p(&all);
  p.drawImage(0, 0, window);
  p.drawImage(window.width(), 0, list);
  p.drawImage(window.width() + list.width(), 0, message);
  p.end();
  return all.save(file, "PNG") ? 0 : 1;
}
