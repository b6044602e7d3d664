#pragma once
// The JSON reader takes each byte of its input as one character (code points 0 to 255), so that
// UTF-8 inside JSON strings passes through byte for byte. The reader itself works on UTF-8; these
// two functions carry bytes into that form and back.
#include <string>

// Every byte becomes the UTF-8 encoding of the code point of the same value: bytes below 0x80
// stay as they are, bytes from 0x80 give two bytes.
std::string widenBytesToUtf8(const std::string& bytes);

// The reverse for well-formed UTF-8: code points up to 255 become one byte each. A code point above
// 255 (only a \u escape can make one) keeps its UTF-8 bytes, so "\u4e2d" reads as the UTF-8 of
// that character rather than vanishing; "\u00e9" reads as the single byte 0xE9.
std::string narrowUtf8ToBytes(const std::string& utf8);
