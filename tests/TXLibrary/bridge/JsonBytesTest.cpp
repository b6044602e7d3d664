/*
 * Checks the two conversions between raw bytes and UTF-8, where each byte stands for the character
 * of the same value, and what narrowing does with characters that have no such byte.
 */
#include "TXLibrary/bridge/JsonBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(JsonBytes, WidensEveryByteToTheUtf8OfItsValueAndNarrowsBack) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  // Byte 0xE9 is 233, which UTF-8 writes as C3 A9. The NUL case gives its length, since a plain
  // literal would end at the NUL.
  const std::vector<Case> cases = {
      {"", ""},
      {"plain [\"ascii\"]", "plain [\"ascii\"]"},
      {"\x7f", "\x7f"},
      {"\x80", "\xc2\x80"},
      {"\xe9", "\xc3\xa9"},
      {"\xff", "\xc3\xbf"},
      {"caf\xc3\xa9", "caf\xc3\x83\xc2\xa9"},  // UTF-8 text is two characters per accent
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(widenBytesToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(narrowUtf8ToBytes(c.utf8), c.bytes);
  }
}

// Only narrowing is checked here, as it loses information: in the last case the three-byte
// character stays while C3 A9 shrinks to E9, and widening would not restore that text.
TEST(JsonBytes, CharactersAbove255KeepTheirUtf8) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"\xc4\x80", "\xc4\x80"},                 // U+0100, the first without a byte form
      {"\xe4\xb8\xad", "\xe4\xb8\xad"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"a\xe4\xb8\xad\xc3\xa9", "a\xe4\xb8\xad\xe9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(narrowUtf8ToBytes(c.utf8), c.bytes);
  }
}

}  // namespace
