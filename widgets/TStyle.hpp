// The look: Qt's Windows style, the classic one, with the application's
// tool-tip delay, also for a tool-tip that has just hidden, a one-pixel
// frame around an opened list, and the classic solid arrows of rows 7, 5,
// 3 and 1 on the scroll bars and a stop icon of its own (the error box's),
// both of which Qt draws differently from release to release.
// The labels, panels, list and button paint themselves; the style draws
// the rest (the fields, the opened list, the scroll bars, the tool-tip).
#pragma once

#include <QProxyStyle>

class TStyle : public QProxyStyle {
 public:
  TStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};
