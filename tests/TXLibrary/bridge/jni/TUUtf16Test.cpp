#include <gtest/gtest.h>

#include <string>

#include "TXLibrary/bridge/TUUtf16.h"

namespace {

std::string repeat(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

std::u16string repeat(const std::u16string& part, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

struct WellFormed {
  std::string utf8;
  std::u16string utf16;
};

// The compiler's own u"" literals are the reference for the UTF-16 side.
TEST(TUUtf16, WellFormedTextConvertsExactlyBothWays) {
  const WellFormed cases[] = {
      {"", u""},
      {"plain %s%n text", u"plain %s%n text"},
      {"é ß ñ", u"é ß ñ"},
      {"日本語", u"日本語"},
      {"🔨 hits 🎯 😀", u"🔨 hits 🎯 😀"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"\x7F", u"\u007F"},
      {"\xC2\x80", u"\u0080"},
      {"\xDF\xBF", u"\u07FF"},
      {"\xE0\xA0\x80", u"\u0800"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x90\x80\x80", u"\U00010000"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {repeat("a😀é", 10000), repeat(u"a😀é", 10000)},
  };
  for (const WellFormed& c : cases) {
    SCOPED_TRACE(c.utf8.substr(0, 40));
    EXPECT_EQ(TUUtf16::fromUtf8(c.utf8), c.utf16);
    EXPECT_EQ(TUUtf16::toUtf8(c.utf16), c.utf8);
  }
}

TEST(TUUtf16, IllFormedUtf8BecomesOneReplacementPerBadSequence) {
  const WellFormed cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\x80", u"\uFFFD"},                                // stray continuation byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong, three bytes
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"ok\xF0\x9F\x98", u"ok\uFFFD"},                    // emoji cut at the end
      {"\xE6\x97x", u"\uFFFDx"},                          // cut, then text goes on
  };
  for (const WellFormed& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf16));
    EXPECT_EQ(TUUtf16::fromUtf8(c.utf8), c.utf16);
  }
}

TEST(TUUtf16, UnpairedSurrogatesBecomeReplacementCharacters) {
  const WellFormed cases[] = {
      {"a\xEF\xBF\xBD", u"a\xD83D"},  // high surrogate at the end
      {"\xEF\xBF\xBD"
       "b",
       u"\xDE00"
       "b"},                                          // lone low surrogate
      {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},  // pair in the wrong order
      {"\xEF\xBF\xBDx", u"\xD83Dx"},                  // high surrogate, then no low
  };
  for (const WellFormed& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf16));
    EXPECT_EQ(TUUtf16::toUtf8(c.utf16), c.utf8);
  }
}

}  // namespace
