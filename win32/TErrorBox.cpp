/*
 * Turns a caught exception into text and shows it in a modal message box. MessageBoxW disables
 * only its owner, so Show first disables the thread's other reachable windows and afterwards
 * enables exactly those again.
 */
#include "TErrorBox.hpp"

#include <new>
#include <vector>

#include "TWin32.hpp"

namespace TErrorBox {

std::string MessageOf(std::exception_ptr error) {
  // An exception_ptr can be examined only by rethrowing it, and it must not be null.
  // std::bad_alloc comes first because it is a std::exception too.
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

namespace {

// The thread's visible, enabled top-level windows but the owner: the box
// makes them wait.
std::vector<HWND> WindowsToDisable(HWND owner) {
  std::vector<HWND> windows;
  struct TFind {
    HWND owner;
    std::vector<HWND>* windows;
  } find{owner, &windows};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& f = *reinterpret_cast<TFind*>(data);
        // A window already disabled is left out, or Show would enable it afterwards.
        if (window != f.owner && IsWindowVisible(window) && IsWindowEnabled(window))
          f.windows->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&find));
  return windows;
}

}  // namespace

void Show(HWND owner, const std::string& title, const std::string& message) {
  HWND active = GetActiveWindow();
  const std::vector<HWND> disabled = WindowsToDisable(owner);
  for (HWND window : disabled) EnableWindow(window, FALSE);
  MessageBoxW(owner, win32::Wide(message + ".").c_str(), win32::Wide(title).c_str(),
              MB_OK | MB_ICONSTOP);
  for (HWND window : disabled) EnableWindow(window, TRUE);
  // The box runs a message loop, during which that window may have been destroyed.
  if (active && IsWindow(active)) SetActiveWindow(active);
}

}  // namespace TErrorBox
