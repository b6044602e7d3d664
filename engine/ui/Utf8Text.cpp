/*
 * Validates UTF-8 and finds character boundaries in it, a character being one code point. Only
 * isWellFormedUtf8() checks the encoding; the other functions just tell continuation bytes from
 * the rest, so their results fit whole characters only for well-formed text.
 */
#include "engine/ui/Utf8Text.h"

#include <cstdint>

namespace eng {
namespace {

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the sequence that this lead byte opens, 0 when it opens none.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;  // continuation bytes, the overlong leads C0 and C1, and F5 to FF
}

}  // namespace

bool isWellFormedUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
    // starts with 2 and builds up to 0x20AC.
    std::uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (!isContinuation(byte)) return false;
      value = (value << 6) | (byte & 0x3F);
    }
    // Two-byte overlong forms need no test, as sequenceLength() already refuses their leads.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

std::size_t utf8CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!isContinuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::size_t utf8LastCharacterStart(std::string_view text) {
  std::size_t i = text.size();
  while (i > 0) {
    --i;
    if (!isContinuation(static_cast<unsigned char>(text[i]))) return i;
  }
  return 0;
}

std::size_t utf8PrefixWithin(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  // text[end] is the first byte left out; if it continues a character, the cut moves back to that
  // character's lead. "aé" cut to 2 bytes gives 1.
  std::size_t end = maxBytes;
  while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) --end;
  return end;
}

}  // namespace eng
