// What the window tests share: a fresh, shown window, the colors and pixels
// of its client area, and what the window should be: its description (the
// fee table's texts are FeeTableFixture's).
#pragma once

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "FormLayout.hpp"
#include "QtConvert.hpp"
#include "TColorRGB.hpp"
#include "Velmora.hpp"

// The toolkit's texts (UTF-8 std::string) as QCOMPARE shows them.
template <>
inline char* QTest::toString<std::string>(const std::string& text) {
  return qstrdup(text.c_str());
}

#ifndef VELMORA_LAYOUT
#error "VELMORA_LAYOUT names the window's description"
#endif

// The window's description, read from its file.
inline const formlayout::TFormLayout& Description() {
  static const formlayout::TFormLayout layout = formlayout::Read(VELMORA_LAYOUT);
  return layout;
}

inline QRect Bounds(std::string_view control) {
  const formlayout::TRect& r = Description().Control(control).Bounds;
  return {r.Left, r.Top, r.Width, r.Height};
}

inline QString Text(std::string_view control) {
  return QString::fromStdString(Description().Control(control).Text);
}

// The count the window opens with.
inline int OpeningCount() {
  return std::stoi(Description().Selected.value().Item);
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
  for (const formlayout::TControlLine& line : Description().Controls) {
    const QRect described = Bounds(line.Name);
    if (line.Kind == "TLabel") {
      // The first column of what stands to its right, on its rows.
      int rightLimit = INT_MAX;
      for (const formlayout::TControlLine& other : Description().Controls) {
        const QRect r = Bounds(other.Name);
        if (r.left() > described.left() && r.top() <= described.bottom() &&
            r.bottom() >= described.top())
          rightLimit = std::min(rightLimit, r.left());
      }
      const QRect shown = f.Control<TLabel>(line.Name)->geometry();
      if (shown.right() >= rightLimit)
        faults << QStringLiteral("%1 ends at %2")
                      .arg(QString::fromStdString(line.Name))
                      .arg(shown.right());
    }
    if (line.Kind == "TPanel" && !line.Text.empty()) {
      const TPanel* panel = f.Control<TPanel>(line.Name);
      const QFontMetrics metrics = panel->fontMetrics();
      if (metrics.horizontalAdvance(panel->CaptionText()) > panel->width() - 2 ||
          panel->CaptionLine().top() < 1 ||
          panel->CaptionLine().top() + metrics.height() > panel->height() - 1)
        faults << QStringLiteral("caption cut: \"%1\"").arg(panel->CaptionText());
    }
  }
  if (f.horizontalScrollBar()->isVisible() || f.verticalScrollBar()->isVisible())
    faults << QStringLiteral("scroll bars at the normal size");
  return faults;
}

// The result fields' texts, in the focus order.
inline QStringList FieldTexts(const TForm1& f) {
  QStringList texts;
  for (const formlayout::TFocusLine& field : Description().Focus)
    if (!field.Shows.empty()) texts << f.Control<TEdit>(field.Control)->text();
  return texts;
}

// What every field shows after a change of the count.
inline QStringList Blank() {
  QStringList blank;
  for (const formlayout::TFocusLine& field : Description().Focus)
    if (!field.Shows.empty()) blank << QStringLiteral(" ");
  return blank;
}

// The result fields, in the focus order.
inline QList<TEdit*> Fields(const TForm1& f) {
  QList<TEdit*> fields;
  for (const formlayout::TFocusLine& field : Description().Focus)
    if (!field.Shows.empty()) fields << f.Control<TEdit>(field.Control);
  return fields;
}
