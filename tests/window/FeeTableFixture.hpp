// The fee table's texts as the window tests expect them: a count's row, and
// a row in the order of the window's result fields.
#pragma once

#include <QStringList>
#include <vector>

#include "FeeLibrary.hpp"
#include "FeeTableFile.hpp"
#include "WindowFixture.hpp"

#ifndef VELMORA_FEE_TABLE
#error "VELMORA_FEE_TABLE names the fee table's data file"
#endif

// The fee table's row of a count, read from its data file.
inline const fee::TFeeTexts& Row(int count) {
  static const std::vector<TFeeTableRow> rows = ReadFeeTable(VELMORA_FEE_TABLE);
  return rows.at(count - fee::kFirstCount).Texts;
}

// A row in the order of FieldTexts: the focus order.
inline QStringList InFieldOrder(const fee::TFeeTexts& row) {
  QStringList texts;
  for (const formlayout::TFocusLine& field : Description().Focus)
    if (!field.Shows.empty()) texts << QString::fromStdString(fee::TextOf(row, field.Shows));
  return texts;
}
