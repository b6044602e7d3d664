/*
 * Writes a small font and its page picture into the temporary asset directory, makes labels from
 * them by name, and checks the placed glyphs, the content size, the draw list and the log. The
 * fixture empties the font and texture caches around each test, so a test loads what it wrote
 * itself. Within one test the caches stay filled, which the tests on faults and on page folders
 * have to allow for. Layout needs the description alone; the page picture matters once a label is
 * drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/TextureCache.h"
#include "tests/engine/graphics/BMFontSamples.h"
#include "tests/engine/graphics/GraphicsTest.h"
#include "tests/engine/graphics/PngTestFiles.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::LabelBMFont;
using eng::Rect;
using eng::Size;

class LabelBMFontTest : public GraphicsTest {
 protected:
  void SetUp() override {
    // The base comes first: it puts the asset directory on the search paths, which is what lets
    // the tests name the font as fonts/test.fnt.
    GraphicsTest::SetUp();
    std::filesystem::create_directories(asset("fonts"));
    writeBytes(asset("fonts/test.fnt"), kSampleFnt);
    // The picture has the 64 × 64 size that the description states and lies beside it, because
    // page names are resolved from the font's folder.
    writePng(asset("fonts/test_font.png"), 64, 64, coordinatePixels(64, 64));
  }
};

// Gives the glyph boxes in the label's own space, where y grows upward from the bottom edge.
std::vector<Rect> glyphRects(const LabelBMFont& label) {
  std::vector<Rect> rects;
  for (const eng::PlacedGlyph& g : label.getGlyphs()) rects.push_back(g.local);
  return rects;
}

TEST_F(LabelBMFontTest, LaysGlyphsOutByOffsetsAdvancesKerningAndLineHeight) {
  // Offsets in the description count down from the line top, boxes up from the label's bottom. 'A'
  // with offset 4 and height 12 on a line of 20 therefore starts at y = 20 - 4 - 12 = 4, and at 24
  // when a second line lies below. Widths are the pen's end: "AB" gives 11 - 2 + 10 = 19, "A B"
  // gives 11 + 5 + 10 = 26. An empty text keeps the height of one line.
  const struct {
    const char* text;
    Size size;
    std::vector<Rect> glyphs;
  } cases[] = {
      // 'A' at pen 0 (offset 1, 4 below the line top of 20); 'B' at pen 11 - 2 (kerning).
      {"AB", {19, 20}, {{1, 4, 10, 12}, {9, 4, 9, 12}}},
      // The space only advances; the second line sits one line height lower.
      {"A B\nB", {26, 40}, {{1, 24, 10, 12}, {16, 24, 9, 12}, {0, 4, 9, 12}}},
      // UTF-8 é; characters the font lacks are left out.
      {"\xC3\xA9?", {9, 20}, {{1, 4, 8, 14}}},
      {"", {0, 20}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LabelBMFont* label = LabelBMFont::create(c.text, "fonts/test.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), c.size);
    EXPECT_EQ(glyphRects(*label), c.glyphs);
  }
}

TEST_F(LabelBMFontTest, DrawsOneQuadPerGlyphFromThePagePicture) {
  LabelBMFont* label = LabelBMFont::create("AB", "fonts/test.fnt");
  label->setAnchorPoint(eng::Point(0, 1));  // top left, as the HUD places its labels
  label->setPosition(350, 313);
  label->setColor(eng::Color3B{0, 240, 255});
  label->setOpacity(200);
  const eng::DrawList& list = draw(label);
  // Both glyphs come from the same page picture, so their quads share one command.
  ASSERT_EQ(list.commands().size(), 1u);
  const eng::Texture* page = list.commands()[0].texture;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page, eng::TextureCache::shared()->textureForKey(asset("fonts/test_font.png")));
  EXPECT_FALSE(page->isPlaceholder());
  ASSERT_EQ(list.quads().size(), 2u);
  const eng::Quad& a = list.quads()[0];
  // The label's bottom-left corner is at (350, 293); 'A' covers (1, 4)-(11, 16) of the label.
  EXPECT_FLOAT_EQ(a.v[0].x, 351);
  EXPECT_FLOAT_EQ(a.v[0].y, 297);
  EXPECT_FLOAT_EQ(a.v[3].x, 361);
  EXPECT_FLOAT_EQ(a.v[3].y, 309);
  EXPECT_FLOAT_EQ(a.v[0].u, 0);
  // Texture v runs downward from the picture's top row while y runs upward, so the lower edge of
  // 'A' has the larger v, 12 of 64 rows.
  EXPECT_FLOAT_EQ(a.v[0].v, 12.0f / 64);
  EXPECT_FLOAT_EQ(a.v[3].u, 10.0f / 64);
  EXPECT_FLOAT_EQ(a.v[3].v, 0);
  // The label's opacity becomes the alpha of the vertex colour.
  EXPECT_EQ(a.v[0].color, (eng::Color4B{0, 240, 255, 200}));
}

TEST_F(LabelBMFontTest, SetStringLaysOutAgain) {
  LabelBMFont* label = LabelBMFont::create("A", "fonts/test.fnt");
  const float narrow = label->getContentSize().width;
  // Size and glyphs are read below before any drawing, so setString has to lay out at once.
  label->setString("AAAA");
  EXPECT_EQ(label->getString(), "AAAA");
  EXPECT_GT(label->getContentSize().width, narrow);
  EXPECT_EQ(label->getGlyphs().size(), 4u);
  EXPECT_EQ(draw(label).quads().size(), 4u);
}

TEST_F(LabelBMFontTest, AMissingOrDamagedDescriptionGivesAnEmptyLabelAndOneLogLine) {
  // The file exists but its line height is no number, so the parser refuses it.
  writeBytes(asset("damaged.fnt"), "common lineHeight=oops\npage id=0 file=\"x.png\"\n");
  for (const char* file : {"missing.fnt", "damaged.fnt"}) {
    SCOPED_TRACE(file);
    // A new capture for each file lets the count of one line hold for each fault separately.
    LogCapture log;
    LabelBMFont* label = LabelBMFont::create("Score : 0", file);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getString(), "Score : 0");
    // Changing the text of a label without a font must neither draw anything nor log the fault
    // again.
    label->setString("Score : 120");
    EXPECT_TRUE(draw(label).quads().empty());
    EXPECT_EQ(log.lines().size(), 1u) << log.dump();
    // The result panel makes eighteen labels of one font: the fault is told once.
    LabelBMFont::create("0", file);
    EXPECT_EQ(log.lines().size(), 1u) << log.dump();
  }
}

// A description names its page pictures: only pictures in the font's folder (or below) are read.
TEST_F(LabelBMFontTest, PagePicturesAreReadOnlyFromTheFontsFolder) {
  std::filesystem::create_directories(asset("fonts/pages"));
  // The name ..p.png merely begins with two dots and stays inside the folder, so the check must
  // look at whole path parts. All three pictures exist, so a refusal cannot come from a missing
  // file.
  for (const char* picture : {"fonts/pages/p.png", "fonts/..p.png", "outside.png"}) {
    writePng(asset(picture), 64, 64, coordinatePixels(64, 64));
  }
  struct Case {
    std::string page;
    bool read;
  };
  const Case cases[] = {
      {"pages/p.png", true},         {"..p.png", true},
      {"../outside.png", false},     {"pages/../../outside.png", false},
      {asset("outside.png"), false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    std::string description = kSampleFnt;
    description.replace(description.find("test_font.png"), std::string("test_font.png").size(), c.page);
    // A file name of its own for each case keeps a font cached for one case from answering for the
    // next.
    const std::string font = "fonts/case" + std::to_string(n++) + ".fnt";
    writeBytes(asset(font), description);
    LogCapture log;
    LabelBMFont* label = LabelBMFont::create("AB", font);
    const eng::DrawList& list = draw(label);
    if (c.read) {
      ASSERT_EQ(list.commands().size(), 1u);
      EXPECT_FALSE(list.commands()[0].texture->isPlaceholder());
      EXPECT_TRUE(log.lines().empty()) << log.dump();
    } else {
      EXPECT_TRUE(list.quads().empty());
      EXPECT_EQ(log.count("is outside the font's folder"), 1u) << log.dump();
      // The picture must not have been loaded at all, not just left undrawn.
      EXPECT_EQ(eng::TextureCache::shared()->textureForKey(asset("outside.png")), nullptr);
    }
  }
}

TEST_F(LabelBMFontTest, AMissingPagePictureStillLaysOutOnThePlaceholder) {
  std::filesystem::remove(asset("fonts/test_font.png"));
  LogCapture log;
  LabelBMFont* label = LabelBMFont::create("AB", "fonts/test.fnt");
  // The same size as with the picture present, since the metrics come from the description.
  EXPECT_EQ(label->getContentSize(), Size(19, 20));
  const eng::DrawList& list = draw(label);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_TRUE(list.commands()[0].texture->isPlaceholder());
  EXPECT_EQ(log.count("test_font.png"), 1u) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
