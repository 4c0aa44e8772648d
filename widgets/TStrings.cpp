#include "TStrings.hpp"

#include <QComboBox>
#include <stdexcept>
#include <string>

int TStrings::Count() const {
  return owner_.count();
}

QString TStrings::operator[](int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return owner_.itemText(index);
}

void TStrings::Add(const QString& text) {
  // Qt selects the first item added to an empty list; adding selects nothing.
  const int selected = owner_.currentIndex();
  owner_.addItem(text);
  if (owner_.currentIndex() != selected) owner_.setCurrentIndex(selected);
}
