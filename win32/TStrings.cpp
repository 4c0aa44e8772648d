/*
 * Reads and adds a combo box's item texts by sending CB_ messages to the owner's window. The
 * control holds the items, and texts cross between UTF-8 and UTF-16 here.
 */
#include "TStrings.hpp"

#include <stdexcept>

#include "TControl.hpp"
#include "TWin32.hpp"

int TStrings::Count() const {
  return static_cast<int>(SendMessageW(owner_.Handle(), CB_GETCOUNT, 0, 0));
}

std::string TStrings::operator[](int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  std::wstring text(SendMessageW(owner_.Handle(), CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
  // The buffer had one extra character for the terminating null; the returned length excludes it.
  text.resize(
      SendMessageW(owner_.Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return win32::Utf8(text);
}

void TStrings::Add(const std::string& text) {
  const std::wstring wide = win32::Wide(text);
  if (SendMessageW(owner_.Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())) < 0)
    throw std::bad_alloc();
}
