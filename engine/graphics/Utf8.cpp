#include "engine/graphics/Utf8.h"

#include <cstdint>

namespace eng {

namespace {

struct LeadByte {
  int length = 0;                                 // 0: the byte cannot start a sequence
  std::uint8_t secondLo = 0x80, secondHi = 0xBF;  // allowed range of the second byte
  std::uint8_t bits = 0;                          // payload bits of the lead byte
};

// The table of well-formed sequences: the narrowed second-byte ranges exclude overlong forms,
// surrogates and values past U+10FFFF.
LeadByte classify(std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF, static_cast<std::uint8_t>(b & 0x1F)};
  if (b == 0xE0) return {3, 0xA0, 0xBF, 0};
  if (b == 0xED) return {3, 0x80, 0x9F, static_cast<std::uint8_t>(b & 0x0F)};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF, static_cast<std::uint8_t>(b & 0x0F)};
  if (b == 0xF0) return {4, 0x90, 0xBF, 0};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF, static_cast<std::uint8_t>(b & 0x07)};
  if (b == 0xF4) return {4, 0x80, 0x8F, 4};
  return {};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const LeadByte kind = classify(lead);
    char32_t cp = kind.bits;
    int taken = 1;
    while (taken < kind.length && i + taken < text.size()) {
      const auto c = static_cast<std::uint8_t>(text[i + taken]);
      const std::uint8_t lo = taken == 1 ? kind.secondLo : 0x80;
      const std::uint8_t hi = taken == 1 ? kind.secondHi : 0xBF;
      if (c < lo || c > hi) break;
      cp = (cp << 6) | (c & 0x3F);
      ++taken;
    }
    out.push_back(kind.length != 0 && taken == kind.length ? cp : kReplacementCharacter);
    i += static_cast<std::size_t>(taken);
  }
  return out;
}

}  // namespace eng
