// What every window of the toolkit is: a Windows window that this object
// owns and destroys, its messages handed to the object (and so to the
// error guard, TGuard, never through Windows' own code), its place in 96-dpi
// units scaled to its monitor, and its font.
// Each control's own messages, drawing and events are its class's; the
// messages a window sends its parent for a child (commands, colors, owner
// drawing) reach the child's object through the parent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "TBounds.hpp"
#include "TFont.hpp"
#include "TObject.hpp"

struct HWND__;
struct HDC__;
struct HBRUSH__;
struct HFONT__;

class TControl : public TObject {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  HWND__* Handle() const { return handle_; }
  // The object that runs a window of the toolkit, or nullptr.
  static TControl* FromHandle(HWND__* window);

  // The resolution the window is drawn at, in dots per inch.
  int Dpi() const;
  int Scaled(int units) const;

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // A child's place again, and its font, at its window's resolution now.
  void Rescale();

 protected:
  TControl();
  // Takes the window over: its messages come to Message from now on.
  void Adopt(HWND__* window);
  // Makes a child window of parent at bounds (96-dpi units), in its font.
  HWND__* MakeChild(TControl& parent, const wchar_t* windowClass, const std::wstring& text,
                    unsigned long style, unsigned long exStyle, TBounds bounds);

  // A message to the window; true if handled, with its result.
  virtual bool Message(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                       std::intptr_t& result);
  // What the window's parent is told of it.
  virtual void Command(int /*notification*/) {}
  // The brush of its ground, with the device context's colors set; nullptr
  // for Windows' own.
  virtual HBRUSH__* ControlColor(HDC__* /*dc*/) { return nullptr; }
  virtual void DrawItem(HDC__* /*dc*/) {}
  // A font was set or the resolution changed.
  virtual void FontChanged() {}

  // The font as the system's object at the window's resolution.
  HFONT__* FontHandle() const;
  // A brush of a color, kept until the control goes.
  HBRUSH__* Brush(TColor color);

  // What the window would do without its object.
  std::intptr_t Default(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

  // Passes the messages a parent receives for its children to them.
  bool ChildMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam,
                    std::intptr_t& result);

 private:
  static std::intptr_t __stdcall Procedure(HWND__* window, unsigned message, std::uintptr_t wParam,
                                           std::intptr_t lParam, std::uintptr_t id,
                                           std::uintptr_t object);
  void ApplyFont();

  HWND__* handle_ = nullptr;
  TBounds bounds_{};  // a child's, in 96-dpi units
  TFont font_;
  struct TResources;
  std::unique_ptr<TResources> resources_;
};
