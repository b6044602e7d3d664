#include "engine/graphics/TtfTextRenderer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/FontFaceCache.h"
#include "engine/graphics/FontFiles.h"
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
      {"letters from all over", repeated("\xC5\xB4\xC3\xA0\xC3\xB1\xE4\xB8\xAD", kMegabyte),
       repeated("\xC5\xB4\xC3\xA0\xC3\xB1\xE4\xB8\xAD", 9 * 600), {}, TextAlignment::Left},
      {"half a million lines", repeated("a\n", kMegabyte), repeated("a\n", 1000), {}, TextAlignment::Center},
      {"words wrapped in 100 points", repeated("ab ", kMegabyte), repeated("ab ", 20000), {100, 0},
       TextAlignment::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::TextImage huge;
    eng::renderText(face, eng::decodeUtf8(c.text), c.dimensions, c.alignment, huge);
    eng::TextImage shown;
    eng::renderText(face, eng::decodeUtf8(c.shown), c.dimensions, c.alignment, shown);
    ASSERT_GT(huge.contentSize.width * huge.contentSize.height, shown.contentSize.width * shown.contentSize.height);
    EXPECT_EQ(huge.width, shown.width);
    EXPECT_EQ(huge.height, shown.height);
    EXPECT_TRUE(huge.rgba == shown.rgba) << "the visible part differs";
    EXPECT_LE(huge.glyphLoads, shown.glyphLoads) << "glyphs rendered that the picture does not show";
  }
}

}  // namespace
}  // namespace tumbleroo::test
