// What the window tests share: a fresh, shown window, and the colors and
// pixels of its client area.
#pragma once

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "QtConvert.hpp"
#include "TColor.hpp"
#include "Velmora.hpp"

// The toolkit's texts (UTF-8 std::string) as QCOMPARE shows them.
template <>
inline char* QTest::toString<std::string>(const std::string& text) {
  return qstrdup(text.c_str());
}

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

// Puts the application's palette back as it was, also when a check fails.
class PaletteRestorer {
 public:
  PaletteRestorer() : saved_(QApplication::palette()) {}
  ~PaletteRestorer() { QApplication::setPalette(saved_); }

 private:
  const QPalette saved_;
};

// The color at a point of the client area given in 96-dpi pixels.
inline QColor At(const QImage& image, int x, int y) {
  const qreal scale = image.devicePixelRatio();
  return QColor(image.pixel(qFloor(x * scale), qFloor(y * scale)));
}

inline QColor Color(TColor color) {
  return QColor(ColorToRGB(color).rgb());
}

// Whatever face the window got, it fits: no label reaches the control to its
// right, no panel caption is cut, and the controls fit the normal window
// without scroll bars. Returns what does not fit, or nothing.
inline QStringList WhatDoesNotFit(const TForm1& f) {
  QStringList faults;
  const struct {
    const char* name;
    const TLabel* label;
    int rightLimit;  // the first column of what stands to its right
  } labels[] = {
      {"Label4", f.Label4, 224},   {"Label6", f.Label6, 360},   {"Label2", f.Label2, 360},
      {"Label3", f.Label3, 152},   {"Label7", f.Label7, 224},   {"Label8", f.Label8, 224},
      {"Label9", f.Label9, 224},   {"Label10", f.Label10, 224}, {"Label5", f.Label5, 360},
      {"Label11", f.Label11, 360}, {"Label12", f.Label12, 360}, {"Label13", f.Label13, 360},
  };
  for (const auto& row : labels)
    if (row.label->geometry().right() >= row.rightLimit)
      faults << QStringLiteral("%1 ends at %2").arg(row.name).arg(row.label->geometry().right());
  for (const TPanel* panel : {f.Panel1, f.Panel2, f.Panel5, f.Panel7}) {
    const QFontMetrics metrics = panel->fontMetrics();
    if (metrics.horizontalAdvance(panel->CaptionText()) > panel->width() - 2 ||
        panel->CaptionLine().top() < 1 ||
        panel->CaptionLine().top() + metrics.height() > panel->height() - 1)
      faults << QStringLiteral("caption cut: \"%1\"").arg(panel->CaptionText());
  }
  if (f.horizontalScrollBar()->isVisible() || f.verticalScrollBar()->isVisible())
    faults << QStringLiteral("scroll bars at the normal size");
  return faults;
}

// The six result fields in the order Edit1 .. Edit6.
inline QStringList FieldTexts(const TForm1& f) {
  return {f.Edit1->text(), f.Edit2->text(), f.Edit3->text(),
          f.Edit4->text(), f.Edit5->text(), f.Edit6->text()};
}
