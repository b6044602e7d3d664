/*
 * Copies the text byte by byte, replacing control bytes with two upper-case hex digits, so a line
 * feed becomes \x0A.
 */
#include "TXLibrary/menu/TXPrintable.h"

std::string printableText(const std::string& text) {
  constexpr const char* kHex = "0123456789ABCDEF";
  std::string shown;
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes; UTF-8
    // text stays as it is.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}
