#pragma once
// Reading the string dictionaries that panel rows and outside items are made of. A value that
// is missing, or is not text, reads as the empty string, so a bad item shows blanks.
#include <string>

#include "engine/base/Containers.h"

// Whether the row has the key at all (with any value, empty included).
bool rowHolds(const eng::Dictionary* row, const std::string& key);
std::string rowText(const eng::Dictionary* row, const std::string& key);
// The text's integer value as atoi reads it (0 when missing).
int rowInt(const eng::Dictionary* row, const std::string& key);
// Sets the key to a new text value.
void setRowText(eng::Dictionary* row, const std::string& key, const std::string& value);
