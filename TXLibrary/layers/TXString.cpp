/*
 * Makes autoreleased text objects and reads numbers from them with the C library, so "12abc" gives
 * 12 and text without a leading number gives 0.
 */
#include "TXLibrary/layers/TXString.h"

#include <cstdlib>

TXString::~TXString() {
  text.clear();
}

TXString* TXString::string(const char* text) {
  return static_cast<TXString*>((new TXString(text))->autorelease());
}
TXString* TXString::string(const std::string& text) {
  return static_cast<TXString*>((new TXString(text))->autorelease());
}

int TXString::toInt() const {
  return std::atoi(text.c_str());
}
unsigned TXString::toUInt() const {
  // A negative number wraps around: "-1" becomes the largest unsigned value.
  return static_cast<unsigned>(std::atoi(text.c_str()));
}
float TXString::toFloat() const {
  return static_cast<float>(std::strtod(text.c_str(), nullptr));
}
