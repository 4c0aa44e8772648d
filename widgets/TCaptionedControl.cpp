/*
 * Sets up what captioned controls share, keeping the caption as a QString and converting it at the
 * std::string interface.
 */
#include "TCaptionedControl.hpp"

#include "QtConvert.hpp"
#include "TForm.hpp"

TCaptionedControl::TCaptionedControl(TForm* owner, const std::string& caption)
    : QWidget(owner ? owner->Client() : nullptr), caption_(ToQString(caption)) {
  setFocusPolicy(Qt::NoFocus);
  // Qt does not erase the background first, so a subclass has to paint its whole area.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

std::string TCaptionedControl::Caption() const {
  return ToString(caption_);
}

void TCaptionedControl::SetFocusControl(TControl* control) {
  focusControl_ = control ? control->Widget() : nullptr;
}
