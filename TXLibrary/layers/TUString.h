#pragma once
// Narrow and wide text conversions.
#include <string>

class TUString {
 public:
  // C library multibyte-to-wide conversion, terminating zero included; returns the count written
  // (length + 1), or 0 when the text does not convert.
  static int charToWChar(wchar_t* out, const char* text);
  // The reverse, with the wide-to-multibyte conversion, terminating zero included.
  static int wCharToChar(char* out, const wchar_t* text);
  // Byte for byte: each byte becomes one wide character of the same value (no UTF-8 decoding).
  static std::wstring stringToWString(const std::string& text);
  // Each wide character becomes one byte, its low 8 bits.
  static std::string wStringToString(const std::wstring& text);
};
