/*
 * Maps bytes to UTF-8 and back by bit operations alone, without checking that the input is well
 * formed; widening and then narrowing gives back the original bytes.
 */
#include "TXLibrary/bridge/JsonBytes.h"

std::string widenBytesToUtf8(const std::string& bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string narrowUtf8ToBytes(const std::string& utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // Leads 0xC2 and 0xC3 are exactly the two-byte forms of the code points 0x80 to 0xFF.
    if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      // 0xC3 0xA9 gives (3 << 6) | 0x29, which is 0xE9.
      bytes += static_cast<char>(((lead & 0x1F) << 6) | (next & 0x3F));
      ++i;
    } else {
      bytes += utf8[i];
    }
  }
  return bytes;
}
