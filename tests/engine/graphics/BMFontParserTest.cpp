/*
 * Passes font descriptions as strings to parseBMFont and checks the result's ok flag, error text,
 * count of skipped lines and font data, without touching any file. Two kinds of fault are kept
 * apart. A description without a usable line height or page list is refused as a whole, with a
 * reason. A damaged glyph or kerning line costs just that line and adds to skippedLines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/BMFontParser.h"
#include "tests/engine/graphics/BMFontSamples.h"

namespace tumbleroo::test {
namespace {

using eng::parseBMFont;

TEST(BMFontParserTest, ReadsMetricsPagesGlyphsAndKerning) {
  const eng::BMFontParseResult result = parseBMFont(kSampleFnt);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.skippedLines, 0);
  const eng::BMFontData& font = result.font;
  EXPECT_EQ(font.lineHeight, 20);
  EXPECT_EQ(font.base, 16);
  EXPECT_EQ(font.pages, (std::vector<std::string>{"test_font.png"}));
  EXPECT_EQ(font.glyphs.size(), 4u);
  // Glyphs are looked up by code point; 233 is é, the sample's one glyph outside ASCII.
  const eng::BMFontGlyph* e = font.glyph(233);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->x, 20);
  EXPECT_EQ(e->y, 16);
  EXPECT_EQ(e->width, 8);
  EXPECT_EQ(e->height, 14);
  EXPECT_EQ(e->xOffset, 1);
  EXPECT_EQ(e->yOffset, 2);
  EXPECT_EQ(e->xAdvance, 9);
  EXPECT_EQ(font.glyph('Z'), nullptr);
  EXPECT_EQ(font.kerning('A', 'B'), -2);
  // Kerning belongs to the ordered pair: the sample has A before B, so the reverse gives 0, as a
  // pair without an entry does.
  EXPECT_EQ(font.kerning('B', 'A'), 0);
}

TEST(BMFontParserTest, AcceptsWindowsLineEndingsAndQuotedValuesWithBlanks) {
  const eng::BMFontParseResult result = parseBMFont(
      "info face=\"My Font Name\" size=12\r\n"
      "common lineHeight=14 base=11 pages=2\r\n"
      "page id=1 file=\"second page.png\"\r\n"
      "page id=0 file=\"first.png\"\r\n"
      "char id=97 x=1 y=2 width=3 height=4 xoffset=0 yoffset=1 xadvance=4 page=1\r\n");
  ASSERT_TRUE(result.ok) << result.error;
  // The id decides a page's place, not the order of the lines: page 1 is described first here and
  // still comes second.
  EXPECT_EQ(result.font.pages, (std::vector<std::string>{"first.png", "second page.png"}));
  ASSERT_NE(result.font.glyph('a'), nullptr);
  EXPECT_EQ(result.font.glyph('a')->page, 1);
  EXPECT_EQ(result.font.lineHeight, 14);
}

TEST(BMFontParserTest, UnusableDescriptionsAreRefusedWithAReason) {
  // These two lines are good by themselves, so a case that joins one of them to a bad line fails
  // for that bad line alone.
  const std::string page = "page id=0 file=\"p.png\"\n";
  const std::string common = "common lineHeight=20 base=16\n";
  // The absurd line height does not fit in 64 bits, and page id 4000000000 is above the largest
  // signed 32-bit value, 2147483647. The binary case passes its length of 16, since a string built
  // from the bare literal would end at the first zero byte.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no common line", page},
      {"no page", common},
      {"lineHeight not a number", "common lineHeight=abc\n" + page},
      {"lineHeight zero", "common lineHeight=0\n" + page},
      {"lineHeight absurd", "common lineHeight=99999999999999999999\n" + page},
      {"negative page id", common + "page id=-1 file=\"p.png\"\n"},
      {"page id far too large", common + "page id=4000000000 file=\"p.png\"\n"},
      {"page without file", common + "page id=0\n"},
      {"only page 1", common + "page id=1 file=\"p.png\"\n"},
      {"a page up the tree", common + "page id=0 file=\"../p.png\"\n"},
      {"a page climbing out of a subfolder", common + "page id=0 file=\"pages/../../p.png\"\n"},
      {"a page at the root", common + "page id=0 file=\"/etc/p.png\"\n"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::BMFontParseResult result = parseBMFont(c.text);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
  }
}

TEST(BMFontParserTest, DamagedGlyphAndKerningLinesAreLeftOutAndCounted) {
  std::string text = kSampleFnt;
  // Eight lines here are damaged: a coordinate that is no number, a negative id, a negative width,
  // missing fields, a page that does not exist, a width too large for 32 bits, an id one above the
  // last Unicode code point 1114111, and a kerning partner that is no number. The glyph line for
  // 72 and the page line after them must still be read.
  text +=
      "char id=67 x=zz y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\n"
      "char id=-5 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\n"
      "char id=68 x=0 y=0 width=-1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\n"
      "char id=69 x=0 y=0\n"
      "char id=70 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=3\n"
      "char id=71 x=0 y=0 width=99999999999 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\n"
      "char id=1114112 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\n"
      "kerning first=65 second=x amount=1\n"
      "char id=72 x=0 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 page=0\n"
      "page id=0 file=\"unterminated\n";
  const eng::BMFontParseResult result = parseBMFont(text);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.skippedLines, 8);
  EXPECT_EQ(result.font.glyphs.size(), 5u);  // the four good ones and 'H'
  // These are ids 67 to 71 from the damaged lines.
  for (char32_t id : {U'C', U'D', U'E', U'F', U'G'}) EXPECT_EQ(result.font.glyph(id), nullptr);
  EXPECT_NE(result.font.glyph('H'), nullptr);
  // A later line for the same page id replaces the file name, and a value without its closing
  // quote runs to the end of the line.
  EXPECT_EQ(result.font.pages[0], "unterminated");
}

}  // namespace
}  // namespace tumbleroo::test
