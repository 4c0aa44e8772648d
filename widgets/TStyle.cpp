#include "TStyle.hpp"

#include <QFrame>
#include <QStyleFactory>

#include "THint.hpp"

TStyle::TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int TStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const {
  if (hint == SH_ToolTip_WakeUpDelay) return THint::Pause();
  // A tool-tip that has just hidden does not come back at once: each one
  // waits its full pause.
  if (hint == SH_ToolTip_FallAsleepDelay) return 0;
  if (hint == SH_ComboBox_PopupFrameStyle) return QFrame::Box | QFrame::Plain;  // one pixel
  return QProxyStyle::styleHint(hint, option, widget, data);
}
