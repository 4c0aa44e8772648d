// What the window tests share: a fresh, shown window, and the colours and
// pixels of its client area.
#pragma once

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

#include "toolkit/TColor.hpp"
#include "window/Velmora.hpp"

inline std::unique_ptr<TForm1> ShowWindow() {
  auto form = std::make_unique<TForm1>();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
  return form;
}

// The client area as drawn, in device pixels.
inline QImage Grab(const TForm1& form) {
  return form.Client()->grab().toImage();
}

// The colour at a point of the client area given in 96-dpi pixels.
inline QColor At(const QImage& image, int x, int y) {
  const qreal scale = image.devicePixelRatio();
  return QColor(image.pixel(qFloor(x * scale), qFloor(y * scale)));
}

inline QColor Color(TColor color) {
  return QColor(ColorToRGB(color).rgb());
}

// The six result fields in the order Edit1 .. Edit6.
inline QStringList FieldTexts(const TForm1& f) {
  return {f.Edit1->Text(), f.Edit2->Text(), f.Edit3->Text(),
          f.Edit4->Text(), f.Edit5->Text(), f.Edit6->Text()};
}
