// Narrow and wide text: byte for byte both ways (what the JSON converter reads its text with), and
// through the C library's multibyte conversions.
#include <gtest/gtest.h>

#include <string>

#include "TXLibrary/layers/TUString.h"

namespace tumbleroo::test {
namespace {

TEST(TUStringTest, EveryByteIsOneWideCharacterOfItsValueAndBack) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  const std::wstring wide = TUString::stringToWString(bytes);
  ASSERT_EQ(wide.size(), 256u);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(static_cast<int>(wide[static_cast<std::size_t>(b)]), b);
  EXPECT_EQ(TUString::wStringToString(wide), bytes);

  // No UTF-8 decoding: the two bytes of "é" stay two characters.
  EXPECT_EQ(TUString::stringToWString("\xc3\xa9"), (std::wstring{wchar_t{195}, wchar_t{169}}));
  EXPECT_EQ(TUString::stringToWString(""), L"");
}

TEST(TUStringTest, AWideCharacterAbove255BecomesItsLowEightBits) {
  EXPECT_EQ(TUString::wStringToString(std::wstring{wchar_t{321}}), "A");
  EXPECT_EQ(TUString::wStringToString(std::wstring{wchar_t{0x1FF}, wchar_t{0x4E2D}}), "\xff-");
}

TEST(TUStringTest, MultibyteConversionsCountTheTerminatingZero) {
  wchar_t wide[16] = {};
  EXPECT_EQ(TUString::charToWChar(wide, "Score"), 6);
  EXPECT_EQ(std::wstring(wide), L"Score");
  char narrow[16] = {};
  EXPECT_EQ(TUString::wCharToChar(narrow, L"Rank 3"), 7);
  EXPECT_STREQ(narrow, "Rank 3");
  EXPECT_EQ(TUString::charToWChar(wide, ""), 1);
  EXPECT_EQ(wide[0], L'\0');
}

}  // namespace
}  // namespace tumbleroo::test
