// A control's place and size in its window's client area, in 96-dpi pixels;
// a window's outer rectangle (TForm::SetBounds says in which units).
// Making a control where its bounds say is the control's.
#pragma once

struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};
