/*
 * Checks the text form of the settings: a version header followed by one key=value line per entry,
 * with awkward characters written as percent escapes. Encoding must be reversible, and decoding
 * must reject damaged text as a whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/SettingsFileFormat.h"

namespace {

TEST(SettingsFileFormat, AnyKeyAndValueSurviveARoundTrip) {
  const eng::SettingsMap values = {
      {"setting_music", "true"},
      {"with=equals", "a=b"},
      {"line\nbreak\r", "tab\there"},
      {"100%", "%41"},
      {"", "empty key"},
      {"# not a comment", ""},
      {"\xc3\xbcnicode", std::string("nul\0byte", 8)},
  };
  const std::string text = eng::encodeSettings(values);
  // Seven entries and the header make 8 line breaks; a raw newline from a key or value would raise
  // the count.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(values.size()) + 1) << text;

  const auto decoded = eng::decodeSettings(text);
  ASSERT_TRUE(decoded.has_value()) << text;
  EXPECT_EQ(*decoded, values);
}

TEST(SettingsFileFormat, HandWrittenVariantsAreAccepted) {
  // Blank lines are skipped, hex digits may be in either case, only the first equals sign splits a
  // line, and the last line needs no newline.
  const auto decoded = eng::decodeSettings("# tumbleroo settings 1\n\nkey=%3d%3D\nkey2=x=y\nlast=no newline");
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, (eng::SettingsMap{{"key", "=="}, {"key2", "x=y"}, {"last", "no newline"}}));
}

TEST(SettingsFileFormat, DamagedTextIsRejected) {
  // The cases include a missing or different header, a line without an equals sign, and cut-off or
  // non-hex escapes in value and key.
  const std::string damaged[] = {
      "",
      "garbage",
      "<?xml version=\"1.0\"?><root/>",
      "# tumbleroo settings 2\nkey=value\n",
      "# tumbleroo settings 1\nno equals sign\n",
      "# tumbleroo settings 1\nkey=%4\n",
      "# tumbleroo settings 1\nkey=%G1\n",
      "# tumbleroo settings 1\nke%y=1\n",
      std::string("\0\0\0\0", 4),
  };
  for (const std::string& text : damaged) EXPECT_FALSE(eng::decodeSettings(text).has_value()) << text;
}

}  // namespace
