/*
 * Tests the text form of the settings without touching a file. The first test encodes awkward keys
 * and values and decodes them again; the second feeds hand-written texts to the decoder and checks
 * three results together: whether the text was recognised, which entries were kept and how many
 * lines were skipped. A recognised result is also encoded and decoded once more, so what was read
 * from an edited file survives being saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/SettingsFileFormat.h"

namespace {

TEST(SettingsFileFormat, AnyKeyAndValueSurviveARoundTrip) {
  // The entries use characters that have a meaning in the format: '=', line breaks, '%' and a
  // leading '#'. There is also an empty key, and a value whose explicit length of 8 keeps the NUL
  // inside it.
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
  // One line for each entry plus the header: 7 entries give 8 line ends. A raw line break from the
  // third key would raise the count.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(values.size()) + 1) << text;

  const eng::DecodedSettings decoded = eng::decodeSettings(text);
  EXPECT_TRUE(decoded.recognised) << text;
  EXPECT_EQ(decoded.values, values);
  EXPECT_EQ(decoded.skippedLines, 0u);
}

// Hand edits keep every entry they still hold; a text of another form is not read at all (and so
// must not be replaced).
TEST(SettingsFileFormat, EveryEntryThatCanBeReadIsKeptAndForeignTextsAreNotRead) {
  const std::string header = "# tumbleroo settings 1";
  struct Case {
    std::string what;
    std::string text;
    bool recognised;
    eng::SettingsMap values;
    std::size_t skipped;
  };
  // Blank lines are not counted as skipped, but "just words" and "# a note" are, which makes 2. In
  // "%41%" the first three characters decode to "A" and the last '%' stays, giving "A%". An empty
  // or blank text counts as recognised with no entries, while a text with other content and no
  // matching header gives no values and no skipped lines.
  const Case cases[] = {
      {"blank lines, '=' in a value, escapes in either case, no final newline",
       header + "\n\nkey=%3d%3D\nkey2=x=y\nlast=no newline",
       true,
       {{"key", "=="}, {"key2", "x=y"}, {"last", "no newline"}},
       0},
      {"Windows line ends",
       header + "\r\ndatabase_gems=12\r\nsetting_fx=true\r\n",
       true,
       {{"database_gems", "12"}, {"setting_fx", "true"}},
       0},
      {"a byte-order mark",
       "\xEF\xBB\xBF" + header + "\ndatabase_coin=7\n",
       true,
       {{"database_coin", "7"}},
       0},
      {"lines without '='",
       header + "\nsetting_music=true\njust words\ndatabase_gems=3\n# a note\n",
       true,
       {{"setting_music", "true"}, {"database_gems", "3"}},
       2},
      {"a '%' that starts no escape stands for itself",
       header + "\na=%4\nb=%G1\nke%y=1\nc=50%\nd=%41%\n",
       true,
       {{"a", "%4"}, {"b", "%G1"}, {"ke%y", "1"}, {"c", "50%"}, {"d", "A%"}},
       0},
      {"blanks after the header", header + " \t\r\nx=1\n", true, {{"x", "1"}}, 0},
      {"the later of two entries", header + "\nx=1\nx=2\n", true, {{"x", "2"}}, 0},
      {"an empty file", "", true, {}, 0},
      {"only blank lines", "\n\r\n", true, {}, 0},
      {"no header", "setting_music=true\n", false, {}, 0},
      {"prose", "garbage", false, {}, 0},
      {"XML", "<?xml version=\"1.0\"?><root/>", false, {}, 0},
      {"a later version", "# tumbleroo settings 2\nkey=value\n", false, {}, 0},
      {"NUL bytes", std::string("\0\0\0\0", 4), false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const eng::DecodedSettings decoded = eng::decodeSettings(c.text);
    EXPECT_EQ(decoded.recognised, c.recognised);
    EXPECT_EQ(decoded.values, c.values);
    EXPECT_EQ(decoded.skippedLines, c.skipped);
    // Unrecognised texts are left out, as they have no entries to write back.
    if (decoded.recognised) {
      // What is kept is written so that the reader takes it back unchanged.
      EXPECT_EQ(eng::decodeSettings(eng::encodeSettings(decoded.values)).values, c.values);
    }
  }
}

}  // namespace
