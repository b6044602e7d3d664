// The text object's number and length readings, which the result panel (the score), the race bar
// (the friends' scores) and the friends panel (scores, online state) rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TXLibrary/layers/TXString.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace tumbleroo::test {
namespace {

TEST(TXStringTest, NumbersAreTheLeadingNumberOfTheText) {
  struct Case {
    std::string text;
    int asInt;
    unsigned asUInt;
    float asFloat;
  };
  const std::vector<Case> cases = {
      {"1200", 1200, 1200u, 1200},
      {"42abc", 42, 42u, 42},  // digits followed by anything else: the leading number
      {"  7", 7, 7u, 7},       // leading blanks are skipped
      {"+12", 12, 12u, 12},
      {"abc", 0, 0u, 0},
      {"", 0, 0u, 0},
      {"-1", -1, 0xFFFFFFFFu, -1},  // unsigned: the bit pattern of -1
      {"0.5", 0, 0u, 0.5f},
      {"1e3", 1, 1u, 1000},
      {"2147483647", 2147483647, 2147483647u, 2147483648.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const TXString text(c.text);
    EXPECT_EQ(text.toInt(), c.asInt);
    EXPECT_EQ(text.toUInt(), c.asUInt);
    EXPECT_FLOAT_EQ(text.toFloat(), c.asFloat);
  }
}

TEST(TXStringTest, LengthCountsBytesAndAnEmptyTextHasNone) {
  struct Case {
    std::string text;
    int length;
  };
  const std::vector<Case> cases = {
      {"", 0}, {"Ann", 3}, {"caf\xc3\xa9", 5}, {"\xe4\xb8\xad", 3}, {std::string("a\0b", 3), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const TXString text(c.text);
    EXPECT_EQ(text.length(), c.length);
    EXPECT_EQ(text.isEmpty(), c.length == 0);
    EXPECT_EQ(text.toStdString(), c.text);
  }
}

TEST(TXStringTest, MadeFromNothingOrReplacedByNothingItIsEmpty) {
  eng::AutoreleasePool::drain();
  const eng::Ref<TXString> made(TXString::string(""));
  EXPECT_TRUE(made->isEmpty());
  EXPECT_STREQ(made->toChar(), "");
  TXString replaced("Kiri");
  EXPECT_STREQ(replaced.toChar(), "Kiri");
  replaced.setString(nullptr);
  EXPECT_TRUE(replaced.isEmpty());
  EXPECT_TRUE(TXString(static_cast<const char*>(nullptr)).isEmpty());
  eng::AutoreleasePool::drain();
}

}  // namespace
}  // namespace tumbleroo::test
