#pragma once
// Character-level checks and cuts of UTF-8 text, for editing typed text one character at a time.
#include <cstddef>
#include <string_view>

namespace eng {

// True when the bytes are well-formed UTF-8: no stray continuation byte, truncated or overlong
// sequence, surrogate, or value past U+10FFFF.
bool isWellFormedUtf8(std::string_view text);
// The number of characters (code points) of well-formed text.
std::size_t utf8CharacterCount(std::string_view text);
// The byte offset at which the last character of well-formed text begins; 0 for empty text.
std::size_t utf8LastCharacterStart(std::string_view text);
// The length in bytes of the longest run of whole characters at the start of well-formed text
// that fits in maxBytes.
std::size_t utf8PrefixWithin(std::string_view text, std::size_t maxBytes);

}  // namespace eng
