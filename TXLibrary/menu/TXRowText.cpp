/*
 * Reads and writes text values in a row, where a null row, a missing key and a value that is not
 * text all read as empty text or 0.
 */
#include "TXLibrary/menu/TXRowText.h"

#include "TXLibrary/layers/TXString.h"

bool rowHolds(const eng::Dictionary* row, const std::string& key) {
  return row != nullptr && row->has(key);
}

std::string rowText(const eng::Dictionary* row, const std::string& key) {
  const TXString* text = row != nullptr ? row->getAs<TXString>(key) : nullptr;
  return text != nullptr ? text->text : std::string();
}

int rowInt(const eng::Dictionary* row, const std::string& key) {
  const TXString* text = row != nullptr ? row->getAs<TXString>(key) : nullptr;
  return text != nullptr ? text->toInt() : 0;
}

void setRowText(eng::Dictionary* row, const std::string& key, const std::string& value) {
  // Unlike the readers above, this needs a row that is not null.
  row->set(key, TXString::string(value));
}
