// The item texts of a list control, read and added by index. Adding an item
// leaves the selection as it was.
// Selecting is the list's (TComboBox).
#pragma once

#include <string>

class TControl;

class TStrings {
 public:
  explicit TStrings(TControl& owner) : owner_(owner) {}

  int Count() const;
  std::string operator[](int index) const;  // throws std::out_of_range outside 0..Count()-1
  void Add(const std::string& text);

 private:
  TControl& owner_;
};
