#pragma once
// Converts between the library's UTF-8 text and the UTF-16 of Java strings, so characters
// outside the Basic Multilingual Plane (emoji) cross the bridge whole in both directions.
#include <string>
#include <string_view>

class TUUtf16 {
 public:
  // Every ill-formed UTF-8 sequence becomes one U+FFFD; never fails, any length.
  static std::u16string fromUtf8(std::string_view text);
  // Every unpaired surrogate becomes U+FFFD; never fails, any length.
  static std::string toUtf8(std::u16string_view text);
};
