// The look: Qt's Windows style, the classic one, with the application's
// tool-tip delay, also for a tool-tip that has just hidden, and a one-pixel
// frame around an opened list.
// The labels, panels, list and button paint themselves; the style draws
// the rest (the fields, the opened list, the scroll bars, the tool-tip).
#pragma once

#include <QProxyStyle>

class TStyle : public QProxyStyle {
 public:
  TStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
};
