#include <ft2build.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/graphics/TtfTextRenderer.h"
#include FT_FREETYPE_H

#include "engine/graphics/FontFaceCache.h"
#include "engine/graphics/FontFiles.h"
#include "engine/graphics/GlyphCache.h"
#include "engine/graphics/Utf8.h"

namespace tumbleroo::test {
namespace {

using eng::Size;
using eng::TextAlignment;

std::string repeated(const std::string& piece, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += piece;
  return text;
}

// A megabyte of friend name costs what the picture shows, not what it cuts off: the glyphs
// rendered are those that reach the picture, and the picture is the one of the text it shows.
TEST(TtfTextRenderer, AHugeTextRendersOnlyTheGlyphsThatReachItsPicture) {
  FT_FaceRec_* face = eng::fontFace(eng::fontFileForName("regular"), 16);
  ASSERT_NE(face, nullptr);
  constexpr std::size_t kMegabyte = 1 << 20;
  struct Case {
    std::string what;
    std::string text;
    std::string shown;  // a prefix that fills the picture just as well
    Size dimensions;
    TextAlignment alignment;
  };
  const Case cases[] = {
      {"one line of W", repeated("W", kMegabyte), repeated("W", 1000), {}, TextAlignment::Left},
      {"letters from all over",
       repeated("\xC5\xB4\xC3\xA0\xC3\xB1\xE4\xB8\xAD", kMegabyte),
       repeated("\xC5\xB4\xC3\xA0\xC3\xB1\xE4\xB8\xAD", 9 * 600),
       {},
       TextAlignment::Left},
      {"half a million lines", repeated("a\n", kMegabyte), repeated("a\n", 1000), {}, TextAlignment::Center},
      {"words wrapped in 100 points",
       repeated("ab ", kMegabyte),
       repeated("ab ", 20000),
       {100, 0},
       TextAlignment::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::TextImage huge;
    eng::renderText(face, eng::decodeUtf8(c.text), c.dimensions, c.alignment, huge);
    eng::TextImage shown;
    eng::renderText(face, eng::decodeUtf8(c.shown), c.dimensions, c.alignment, shown);
    ASSERT_GT(huge.contentSize.width * huge.contentSize.height,
              shown.contentSize.width * shown.contentSize.height);
    EXPECT_EQ(huge.width, shown.width);
    EXPECT_EQ(huge.height, shown.height);
    EXPECT_TRUE(huge.rgba == shown.rgba) << "the visible part differs";
    EXPECT_LE(huge.glyphLoads, shown.glyphLoads) << "glyphs rendered that the picture does not show";
  }
}

FT_Face freshFace(FT_Library library) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, eng::fontFileForName("regular").c_str(), 0, &face) != 0) return nullptr;
  FT_Set_Char_Size(face, 0, 16 * 64, 72, 72);
  return face;
}

// Glyphs kept with a face give the very picture FreeType renders afresh, also for a text of more
// distinct characters than a face keeps.
TEST(TtfTextRenderer, KeptGlyphsRenderTheSamePictureAsFreshOnes) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  std::u32string many;
  for (char32_t c = 0x100; many.size() < eng::GlyphCache::kMostGlyphs + 500; ++c) many += c;
  // No character twice, so the first face renders every glyph afresh.
  for (const std::u32string& text : {std::u32string(U"Outsripd h\nFn42A"), many}) {
    FT_Face fresh = freshFace(library);
    FT_Face keeping = freshFace(library);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(keeping, nullptr);
    eng::TextImage unkept;
    eng::renderText(fresh, text, {300, 0}, TextAlignment::Center, unkept);
    eng::TextImage scratch;
    for (const char32_t c : text)
      eng::renderText(keeping, std::u32string(1, c), {}, TextAlignment::Left, scratch);
    eng::TextImage kept;
    eng::renderText(keeping, text, {300, 0}, TextAlignment::Center, kept);
    EXPECT_EQ(kept.width, unkept.width);
    EXPECT_EQ(kept.height, unkept.height);
    EXPECT_TRUE(kept.rgba == unkept.rgba) << "kept glyphs drew otherwise";
    EXPECT_TRUE(std::any_of(kept.rgba.begin(), kept.rgba.end(), [](std::uint8_t v) {
      return v > 0 && v < 255;
    })) << "nothing was drawn";
    FT_Done_Face(fresh);  // frees the glyphs kept with it
    FT_Done_Face(keeping);
  }
  FT_Done_FreeType(library);
}

}  // namespace
}  // namespace tumbleroo::test
