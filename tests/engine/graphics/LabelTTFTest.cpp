/*
 * Renders text with LabelTTF and checks what comes out: the content size, the pixels of the
 * label's texture, the caret position and the quad that is drawn. Glyph sizes depend on the font
 * file, so most expectations are loose bounds or are measured from another label in the same font.
 * Font names are first turned into a file by fontFileForName, which looks among the assets and
 * falls back to the default font. The tests run on GraphicsTest as it is, with an empty asset
 * directory to which some of them add a font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/graphics/FontFiles.h"
#include "engine/graphics/LabelTTF.h"
#include "tests/engine/graphics/GraphicsTest.h"
#include "tests/engine/graphics/PngTestFiles.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::LabelTTF;
using eng::Size;
using eng::TextAlignment;

using LabelTTFTest = GraphicsTest;

// This font has to be installed on the machine: copy_file throws when its source is missing. It
// serves as a font whose widths clearly differ from the default font's.
constexpr const char* kMonoFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// Columns [first, last] of the label's texture that hold any ink; (-1, -1) when blank.
std::pair<int, int> inkColumns(const eng::Texture& texture, int rowBegin = 0, int rowEnd = -1) {
  const int w = texture.getPixelsWide();
  // A negative rowEnd means down to the last row; rowEnd itself is not scanned.
  if (rowEnd < 0) rowEnd = texture.getPixelsHigh();
  int first = -1, last = -1;
  for (int y = rowBegin; y < rowEnd; ++y) {
    for (int x = 0; x < w; ++x) {
      // Pixels take four bytes with alpha last, row after row. At a width of 250, the alpha of x =
      // 2, y = 1 is byte (250 + 2) × 4 + 3 = 1011.
      if (texture.getPixels()
              [(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 +
               3] != 0) {
        // A lower row may begin further left than the ones above it, so the smallest x of all rows
        // is kept.
        if (first < 0 || x < first) first = x;
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

TEST_F(LabelTTFTest, ATtfLabelIsAsWideAsItsGlyphsAndOneLineHigh) {
  LabelTTF* score = LabelTTF::create("Score : 0", "regular", 16);
  ASSERT_NE(score, nullptr);
  const Size size = score->getContentSize();
  EXPECT_GT(size.width, 40);
  EXPECT_GT(size.height, 16);
  EXPECT_LT(size.height, 24);
  const eng::Texture* texture = score->getTexture();
  ASSERT_NE(texture, nullptr);
  // The content size may be fractional; the texture takes the next whole number of pixels.
  EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(std::ceil(size.width)));
  EXPECT_EQ(texture->getPixelsHigh(), static_cast<int>(std::ceil(size.height)));
  const auto [first, last] = inkColumns(*texture);
  EXPECT_GE(first, 0);
  EXPECT_GT(last, texture->getPixelsWide() * 3 / 4);  // the "0" is drawn near the right end
  // White ink: the label's colour is applied when it is drawn.
  for (std::size_t i = 0; i < texture->getPixels().size(); i += 4) ASSERT_EQ(texture->getPixels()[i], 255);
}

TEST_F(LabelTTFTest, ATtfLabelGrowsWithItsTextAndStacksLines) {
  float previous = 0;
  float lineHeight = 0;
  for (const char* text : {"", "W", "Wi", "Wi W", "Wi Wi Wi Wi"}) {
    SCOPED_TRACE(text);
    LabelTTF* label = LabelTTF::create(text, "regular", 14);
    const Size size = label->getContentSize();
    // The empty text comes first and has no width to grow from, so it is left out of this
    // comparison.
    if (*text) {
      EXPECT_GT(size.width, previous);
    }
    // Set in the first pass, from the empty text, so the later texts are held to the height of an
    // empty label. The check after the loop rules out that all of them were merely 0.
    if (lineHeight == 0) lineHeight = size.height;
    EXPECT_EQ(size.height, lineHeight);
    previous = size.width;
  }
  EXPECT_GT(lineHeight, 0);
  LabelTTF* twoLines = LabelTTF::create("Wi\nWi Wi", "regular", 14);
  // Two lines double the height, and the wider of them gives the width.
  EXPECT_EQ(twoLines->getContentSize().height, 2 * lineHeight);
  EXPECT_EQ(twoLines->getContentSize().width,
            LabelTTF::create("Wi Wi", "regular", 14)->getContentSize().width);
}

TEST_F(LabelTTFTest, IllFormedUtf8IsDrawnAsReplacementCharacters) {
  // E9 opens a multi-byte sequence that the blank breaks off, and FF and FE occur nowhere in
  // UTF-8. Each of the three bytes becomes one U+FFFD, written out as EF BF BD in the label it is
  // compared with.
  LabelTTF* label = LabelTTF::create("Jos\xE9 \xFF\xFE", "regular", 14);
  ASSERT_NE(label, nullptr);
  // The string is kept byte for byte; the replacement happens in the picture alone.
  EXPECT_EQ(label->getString(), "Jos\xE9 \xFF\xFE");
  const LabelTTF* same = LabelTTF::create("Jos\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD", "regular", 14);
  EXPECT_EQ(label->getContentSize(), same->getContentSize());
  EXPECT_EQ(label->getTexture()->getPixels(), same->getTexture()->getPixels());
}

TEST_F(LabelTTFTest, ATtfLabelRendersAgainOnlyWhenTextFontOrSizeChange) {
  LabelTTF* label = LabelTTF::create("0", "regular", 14);
  const eng::Texture* texture = label->getTexture();
  // The generation rises by one with each new rendering, which makes a needless one visible even
  // when the pixels come out the same.
  const auto generation = texture->getGeneration();
  label->setString("0");
  label->setColor(eng::Color3B{160, 160, 160});
  label->setOpacity(10);
  label->setFontSize(14);
  label->setFontName("regular");
  // Setting equal values is no change, and colour and opacity are applied when drawing, so none of
  // these calls may render.
  EXPECT_EQ(texture->getGeneration(), generation);

  const float narrow = label->getContentSize().width;
  label->setString("online");
  EXPECT_EQ(texture->getGeneration(), generation + 1);
  EXPECT_GT(label->getContentSize().width, narrow);
  const float small = label->getContentSize().height;
  label->setFontSize(28);
  EXPECT_EQ(texture->getGeneration(), generation + 2);
  EXPECT_GT(label->getContentSize().height, small);
  label->setFontName("Arial");
  // Both names lead to the default font file here, but a changed name renders again all the same.
  EXPECT_EQ(texture->getGeneration(), generation + 3);
  // New pixels go into the same texture object, so a pointer to it stays good across changes of
  // text, size and font.
  EXPECT_EQ(label->getTexture(), texture);
}

TEST_F(LabelTTFTest, DimensionsFixTheContentSizeWrapAndAlign) {
  // With both dimensions given the box counts, not the text: even an empty label gets its full
  // size and a texture to match.
  LabelTTF* field = LabelTTF::create("", "Arial", 14, Size(250, 70), TextAlignment::Left);
  EXPECT_EQ(field->getContentSize(), Size(250, 70));
  EXPECT_EQ(field->getTexture()->getPixelsWide(), 250);
  EXPECT_EQ(field->getTexture()->getPixelsHigh(), 70);

  const float line = LabelTTF::create("x", "Arial", 14)->getContentSize().height;
  const int lineRows = static_cast<int>(line);
  // A width of 80 with height 0 wraps the text and lets the height follow from the number of
  // lines.
  LabelTTF* wrapped =
      LabelTTF::create("one two three four five six", "Arial", 14, Size(80, 0), TextAlignment::Left);
  EXPECT_EQ(wrapped->getContentSize().width, 80);
  EXPECT_GE(wrapped->getContentSize().height, 3 * line);
  // The rows from 2 to 3 line heights hold the third line; a first column of -1 would mean that
  // they are blank.
  EXPECT_GE(inkColumns(*wrapped->getTexture(), 2 * lineRows, 3 * lineRows).first, 0);  // a third line

  // The bounds are columns of a texture 250 wide, whose last column is 249. Right-aligned text
  // must reach column 245 or beyond; a minLast of 0 asks just for some ink.
  const struct {
    TextAlignment alignment;
    int minFirst, maxFirst, minLast;
  } cases[] = {
      {TextAlignment::Left, 0, 3, 0},
      {TextAlignment::Center, 80, 120, 0},
      {TextAlignment::Right, 150, 249, 245},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    LabelTTF* label = LabelTTF::create("Send", "regular", 18, Size(250, 40), c.alignment);
    const auto [first, last] = inkColumns(*label->getTexture());
    EXPECT_GE(first, c.minFirst);
    EXPECT_LE(first, c.maxFirst);
    EXPECT_GE(last, c.minLast);
    // Lines start at the top of the box.
    EXPECT_GE(inkColumns(*label->getTexture(), 0, lineRows).first, 0);
    // The last ten of the 40 rows stay blank, so the text is neither centred vertically nor set at
    // the bottom.
    EXPECT_LT(inkColumns(*label->getTexture(), 30, 40).first, 0);
  }
}

// Where a caret after the text goes: at the pen after the last character, on the last line,
// however the lines are aligned and wrapped.
TEST_F(LabelTTFTest, TheTextEndIsAfterTheLastCharacterOnTheLastLine) {
  const float line = LabelTTF::create("x", "Arial", 14)->getContentSize().height;
  const float send = LabelTTF::create("Send", "Arial", 14)->getContentSize().width;
  const struct {
    const char* text;
    Size dimensions;
    TextAlignment alignment;
    float endX;
    float lineFromTop;  // 0 for the first line
  } cases[] = {
      {"Send", {}, TextAlignment::Left, send, 0},
      {"Send", {250, 70}, TextAlignment::Left, send, 0},
      {"Send", {250, 70}, TextAlignment::Center, std::floor((250 - send) / 2) + send, 0},
      {"Send", {250, 70}, TextAlignment::Right, 250, 0},
      {"", {250, 70}, TextAlignment::Left, 0, 0},
      {"Send\nSend", {250, 70}, TextAlignment::Left, send, 1},
      {"Send Send Send", {send + 10, 0}, TextAlignment::Left, send, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LabelTTF* label = LabelTTF::create(c.text, "Arial", 14, c.dimensions, c.alignment);
    const eng::Rect end = label->getTextEnd();
    EXPECT_NEAR(end.minX(), c.endX, 0.01f);
    // The end is a rect without width, one line high, which a caret can use as it is.
    EXPECT_EQ(end.size.width, 0);
    EXPECT_EQ(end.size.height, line);
    // y grows upward from the label's bottom, so lines are counted down from its height: with
    // lines of 16 in a box of 70, the second line's top is at 54.
    EXPECT_NEAR(end.maxY(), label->getContentSize().height - c.lineFromTop * line, 0.01f);
  }
}

TEST_F(LabelTTFTest, FontNamesMapToTheDefaultFontUnlessTheAssetsBringOne) {
  EXPECT_EQ(eng::fontFileForName("regular"), eng::kDefaultFontFile);
  EXPECT_EQ(eng::fontFileForName("Arial"), eng::kDefaultFontFile);
  EXPECT_EQ(eng::fontFileForName("Marker Felt"), eng::kDefaultFontFile);
  EXPECT_EQ(eng::fontFileForName(""), eng::kDefaultFontFile);

  // "regular" was looked up before this copy, so a lookup must not hold on to its earlier answer
  // once the assets bring such a font.
  std::filesystem::copy_file(kMonoFont, asset("regular.ttf"));
  EXPECT_EQ(eng::fontFileForName("regular"), asset("regular.ttf"));
  // The name works with and without its extension, and the next line shows that a full path is
  // used as it stands.
  EXPECT_EQ(eng::fontFileForName("regular.ttf"), asset("regular.ttf"));
  EXPECT_EQ(eng::fontFileForName(kMonoFont), kMonoFont);
  // Monospaced: "iiii" is as wide as "MMMM", which it is not in the default font.
  EXPECT_EQ(LabelTTF::create("iiii", "regular", 14)->getContentSize().width,
            LabelTTF::create("MMMM", "regular", 14)->getContentSize().width);
  EXPECT_LT(LabelTTF::create("iiii", "Arial", 14)->getContentSize().width,
            LabelTTF::create("MMMM", "Arial", 14)->getContentSize().width);
}

TEST_F(LabelTTFTest, AnUnusableFontOrSizeGivesAnEmptyLabelAndOneLogLine) {
  // The name "broken" does find this file, so the failure comes from opening it as a font and not
  // from the lookup.
  writeBytes(asset("broken.ttf"), "definitely not a font");
  {
    LogCapture log;
    LabelTTF* label = LabelTTF::create("Connecting...", "broken", 12);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_TRUE(draw(label).quads().empty());
    label->setString("Connected");
    LabelTTF::create("again", "broken", 16);
    // A new text and a second label at another size meet the same bad file, yet the log keeps its
    // single line.
    EXPECT_EQ(log.lines().size(), 1u) << log.dump();
    EXPECT_TRUE(log.contains("broken.ttf")) << log.dump();
  }
  // NaN fails every ordered comparison, so a plain test for size <= 0 would let it through; 1e9
  // stands for sizes too large to render.
  for (float size : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 1e9f}) {
    SCOPED_TRACE(size);
    // Opened anew for each size, since every bad size is to be logged once.
    LogCapture log;
    LabelTTF* label = LabelTTF::create("text", "regular", size);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(log.lines().size(), 1u) << log.dump();
  }
}

TEST_F(LabelTTFTest, ATtfLabelDrawsItsTextureAsOneQuadOverItsContent) {
  LabelTTF* label = LabelTTF::create("Link", "regular", 14);
  // With the anchor at the bottom left, the position is the corner of the content box and the
  // numbers below follow from it directly.
  label->setAnchorPoint(eng::Point(0, 0));
  label->setPosition(35, 75);
  label->setColor(eng::Color3B{75, 75, 75});
  const Size size = label->getContentSize();
  const eng::DrawList& list = draw(label);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, label->getTexture());
  ASSERT_EQ(list.quads().size(), 1u);
  const eng::Quad& q = list.quads()[0];
  EXPECT_FLOAT_EQ(q.v[0].x, 35);
  // The texture's rounded-up height is aligned with the top of the content, so the surplus hangs
  // below. For a height of 16.3 the texture is 17 high and reaches from 74.3 to 91.3.
  EXPECT_FLOAT_EQ(q.v[0].y, 75 + size.height - std::ceil(size.height));
  // The surplus width goes to the right, as the left edge stays at the position.
  EXPECT_FLOAT_EQ(q.v[3].x, 35 + std::ceil(size.width));
  EXPECT_FLOAT_EQ(q.v[3].y, 75 + size.height);
  EXPECT_FLOAT_EQ(q.v[0].v, 1);
  EXPECT_FLOAT_EQ(q.v[3].v, 0);
  // The texture holds white ink, so the vertex colour alone gives the text its grey.
  EXPECT_EQ(q.v[0].color, (eng::Color4B{75, 75, 75, 255}));
}

}  // namespace
}  // namespace tumbleroo::test
