/*
 * Turns an exception into text and shows it in a box that blocks the caller until it is closed.
 */
#include "TErrorBox.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <new>

namespace TErrorBox {

QString MessageOf(std::exception_ptr error) {
  // The pointer must not be null; bad_alloc is caught first because it derives from
  // std::exception.
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Out of memory");
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

void Show(const QString& title, const QString& message) {
  // exec() runs a nested event loop in which this window may be destroyed; the QPointer is then
  // null.
  QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, title, message + QLatin1Char('.'), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // a message is never markup
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
}

}  // namespace TErrorBox
