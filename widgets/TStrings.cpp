#include "TStrings.hpp"

#include <QComboBox>
#include <stdexcept>

#include "QtConvert.hpp"

int TStrings::Count() const {
  return owner_.count();
}

std::string TStrings::operator[](int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return ToString(owner_.itemText(index));
}

void TStrings::Add(const std::string& text) {
  // Qt selects the first item added to an empty list; adding selects nothing.
  const int selected = owner_.currentIndex();
  owner_.addItem(ToQString(text));
  if (owner_.currentIndex() != selected) owner_.setCurrentIndex(selected);
}
