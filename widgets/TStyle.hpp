// The look: Qt's Windows style, the classic one, with the application's
// tool-tip delay, also for a tool-tip that has just hidden, and a one-pixel
// frame around an opened list.
#pragma once

#include <QProxyStyle>

class TStyle : public QProxyStyle {
 public:
  TStyle();

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
};
