/*
 * Converts text between UTF-8 and UTF-16 by way of whole code points. Towards UTF-16, values from
 * 0x10000 up are split into surrogate pairs; towards UTF-8, pairs are joined first and then
 * written as four bytes. No state is kept between calls.
 */
#include "TXLibrary/bridge/TUUtf16.h"

#include "engine/graphics/Utf8.h"

namespace {

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The lead byte's high bits give the sequence length and each later byte carries six bits: U+20AC
// becomes E2 82 AC. Surrogates are not checked here, so callers must replace them first.
void appendUtf8(std::string& out, char32_t cp) {
  auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (cp < 0x80) {
    byte(cp);
  } else if (cp < 0x800) {
    byte(0xC0 | (cp >> 6));
    byte(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    byte(0xE0 | (cp >> 12));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  } else {
    byte(0xF0 | (cp >> 18));
    byte(0x80 | ((cp >> 12) & 0x3F));
    byte(0x80 | ((cp >> 6) & 0x3F));
    byte(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string TUUtf16::fromUtf8(std::string_view text) {
  // The decoder already yields only scalar values (no surrogates, nothing past U+10FFFF).
  const std::u32string codePoints = eng::decodeUtf8(text);
  std::u16string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) {
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
      // give 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

std::string TUUtf16::toUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The length test must precede the read of text[i + 1]; a high surrogate at the very end then
    // falls to the replacement branch.
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      const char32_t cp = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
      appendUtf8(out, cp);
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, eng::kReplacementCharacter);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}
