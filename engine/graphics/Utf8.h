#pragma once
// UTF-8 to code points for text drawing.
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Every ill-formed sequence (stray continuation byte, overlong form, surrogate, value past
// U+10FFFF, truncated sequence) becomes one U+FFFD, and decoding goes on after it.
std::u32string decodeUtf8(std::string_view text);

}  // namespace eng
