/*
 * Runs a table of byte strings through eng::decodeUtf8 and compares the code points, tracing the
 * row's name on failure. The rows fix how many replacement characters bad input yields: a sequence
 * cut short after valid bytes gives one, while overlong, surrogate and too large forms give one
 * for each byte.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Utf8.h"

namespace tumbleroo::test {
namespace {

constexpr char32_t R = eng::kReplacementCharacter;

TEST(Utf8Test, DecodesWellFormedTextAndReplacesEachIllFormedSequence) {
  const struct {
    const char* name;
    // A std::string carries its length, so the row with an embedded nul goes in whole.
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"ascii", "Score : 0", U"Score : 0"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
      {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"stray continuation",
       "a\x80"
       "b",
       {U'a', R, U'b'}},
      {"lone lead byte at the end", "ab\xC3", {U'a', U'b', R}},
      {"truncated three-byte sequence",
       "\xE2\x82"
       "x",
       {R, U'x'}},
      {"overlong slash", "\xC0\xAF", {R, R}},
      {"overlong three-byte", "\xE0\x80\x80", {R, R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"invalid bytes", "\xFE\xFF", {R, R}},
      {"embedded nul", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
      {"latin-1 name", "Jos\xE9 M\xFCller", {U'J', U'o', U's', R, U' ', U'M', R, U'l', U'l', U'e', U'r'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::decodeUtf8(c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace tumbleroo::test
