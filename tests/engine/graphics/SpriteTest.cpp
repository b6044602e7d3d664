/*
 * Draws sprites into a draw list and checks the quads that come out: corner positions, texture
 * coordinates, vertex colours and draw order. Most tests cut a region from one 64 × 32 sheet
 * written before each test, set the sprite up, and compare the result with figures worked out by
 * hand. The rest cover the ways a sprite gets its picture, including frames, placeholders for
 * missing files, and factories that return null when there is no picture.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "tests/engine/graphics/GraphicsTest.h"
#include "tests/engine/graphics/PngTestFiles.h"

namespace tumbleroo::test {
namespace {

using eng::Point;
using eng::Rect;
using eng::Size;
using eng::Sprite;

// Gives each test a fresh sheet.png and an empty root node, to which a test may attach its
// sprites.
class SpriteTest : public GraphicsTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, before the asset folder is written to.
    GraphicsTest::SetUp();
    writePng(asset("sheet.png"), 64, 32, coordinatePixels(64, 32));
    root = eng::Node::create();
  }
  eng::Node* root = nullptr;
};

// Compares in the quad's own vertex order: 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right.
// The tolerance absorbs float rounding from the rotation.
void expectCorners(const eng::Quad& quad, Point bl, Point br, Point tl, Point tr) {
  const Point expected[4] = {bl, br, tl, tr};
  const char* names[4] = {"bottom-left", "bottom-right", "top-left", "top-right"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(quad.v[i].x, expected[i].x, 1e-3) << names[i];
    EXPECT_NEAR(quad.v[i].y, expected[i].y, 1e-3) << names[i];
  }
}

// The anchor is the point that lands on the position and stays fixed under scale and rotation. In
// the last case the unturned bottom-left corner lies at (-20, -5) from the anchor; a clockwise
// quarter turn takes (x, y) to (y, -x), giving (-5, 20), hence (95, 70).
TEST_F(SpriteTest, TheQuadFollowsAnchorScaleAndClockwiseRotation) {
  struct Case {
    const char* name;
    Point anchor;
    float scale, rotation;
    Point bl, br, tl, tr;
  };
  // A 20 × 10 sprite at (100, 50).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, 1, 0, {90, 45}, {110, 45}, {90, 55}, {110, 55}},
      {"corner, doubled", {0, 0}, 2, 0, {100, 50}, {140, 50}, {100, 70}, {140, 70}},
      {"right-middle, quarter turn", {1, 0.5f}, 1, 90, {95, 70}, {95, 50}, {105, 70}, {105, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite* sprite = Sprite::create("sheet.png", Rect(0, 0, 20, 10));
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    sprite->setPosition(100, 50);
    const eng::DrawList& list = draw(sprite);
    ASSERT_EQ(list.quads().size(), 1u);
    expectCorners(list.quads()[0], c.bl, c.br, c.tl, c.tr);
  }
}

// The rect is in pixels from the picture's top left, so u runs from 16 / 64 to 48 / 64. World y
// points up while v grows downwards, so the top vertices carry the smaller v, 8 / 32.
TEST_F(SpriteTest, TheTextureRectMapsToCoordinatesWithTheTopOfThePictureOnTop) {
  Sprite* sprite = Sprite::create("sheet.png", Rect(16, 8, 32, 16));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(32, 16));
  const eng::DrawList& list = draw(sprite);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, sprite->getTexture());
  EXPECT_EQ(list.commands()[0].blend, eng::BlendMode::Alpha);
  const eng::Quad& q = list.quads()[0];
  EXPECT_FLOAT_EQ(q.v[0].u, 0.25f);  // bottom left: the rect's bottom row, v = (8 + 16) / 32
  EXPECT_FLOAT_EQ(q.v[0].v, 0.75f);
  EXPECT_FLOAT_EQ(q.v[1].u, 0.75f);
  EXPECT_FLOAT_EQ(q.v[2].v, 0.25f);  // top left: the rect's top row
  EXPECT_FLOAT_EQ(q.v[3].u, 0.75f);
  EXPECT_FLOAT_EQ(q.v[3].v, 0.25f);
}

TEST_F(SpriteTest, TheWholePictureIsTheDefaultRect) {
  Sprite* sprite = Sprite::create("sheet.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 32));
  EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
  EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
}

// Opacity multiplies down the tree only when the parent cascades: 128 * 128 / 255 is about 64.
// Otherwise the sprite's own 128 stands. The colour bytes are expected unmultiplied by alpha.
TEST_F(SpriteTest, VertexColourIsTheSpriteColourWithItsOpacityAndACascadingParents) {
  Sprite* sprite = Sprite::create("sheet.png");
  sprite->setColor(eng::Color3B{10, 20, 30});
  sprite->setOpacity(128);
  root->setOpacity(128);
  root->addChild(sprite);
  for (const bool cascades : {false, true}) {
    SCOPED_TRACE(cascades);
    root->setCascadeOpacity(cascades);
    const eng::DrawList& list = draw(root);
    // The root is a plain node and adds no quad, so the only one is the sprite's.
    ASSERT_EQ(list.quads().size(), 1u);
    for (const eng::Vertex& v : list.quads()[0].v) {
      EXPECT_EQ(v.color, (eng::Color4B{10, 20, 30, static_cast<std::uint8_t>(cascades ? 64 : 128)}));
    }
  }
}

TEST_F(SpriteTest, ChildrenArePlacedFromTheSpritesBottomLeftCorner) {
  // A 50 × 50 head centred at (100, 100) has its corner at (75, 75).
  Sprite* head = Sprite::create("sheet.png", Rect(0, 0, 50, 30));
  // Changing the rect must change the content size, and with it the corner from which children are
  // placed. Had the height stayed 30, the corner would be at y = 85 instead of 75.
  head->setTextureRect(Rect(0, 0, 50, 50));
  head->setPosition(100, 100);
  Sprite* atCorner = Sprite::create("sheet.png", Rect(0, 0, 10, 10));
  atCorner->setAnchorPoint(Point(0, 0));
  Sprite* atCentre = Sprite::create("sheet.png", Rect(0, 0, 10, 10));
  atCentre->setPosition(25, 25);
  head->addChild(atCorner);
  head->addChild(atCentre);
  // The parent's quad comes first, then the children in the order they were added. The second
  // child's centre is at 75 + 25 = 100, so its 10-pixel square spans 95 to 105.
  const eng::DrawList& list = draw(head);
  ASSERT_EQ(list.quads().size(), 3u);
  expectCorners(list.quads()[0], {75, 75}, {125, 75}, {75, 125}, {125, 125});
  expectCorners(list.quads()[1], {75, 75}, {85, 75}, {75, 85}, {85, 85});
  expectCorners(list.quads()[2], {95, 95}, {105, 95}, {95, 105}, {105, 105});
}

TEST_F(SpriteTest, ADisplayFrameChangesRegionTextureAndContentSize) {
  writePng(asset("other.png"), 20, 20, coordinatePixels(20, 20));
  eng::Texture* other = eng::TextureCache::shared()->addImage("other.png");
  Sprite* sprite = Sprite::create("sheet.png", Rect(0, 0, 20, 20));
  // The frame brings its own texture, so the sprite leaves sheet.png altogether; its size shrinks
  // from 20 × 20 to the frame's 10 × 8.
  sprite->setDisplayFrame(eng::SpriteFrame::create(other, Rect(5, 5, 10, 8)));
  EXPECT_EQ(sprite->getTexture(), other);
  EXPECT_EQ(sprite->getTextureRect(), Rect(5, 5, 10, 8));
  EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
  eng::SpriteFrame* shown = sprite->displayFrame();
  EXPECT_EQ(shown->getTexture(), other);
  EXPECT_EQ(shown->getRect(), Rect(5, 5, 10, 8));
  // A null frame is ignored and the sprite keeps what it shows.
  sprite->setDisplayFrame(nullptr);
  EXPECT_EQ(sprite->getTexture(), other);

  Sprite* fromFrame = Sprite::createWithSpriteFrame(shown);
  ASSERT_NE(fromFrame, nullptr);
  EXPECT_EQ(fromFrame->getContentSize(), Size(10, 8));
}

TEST_F(SpriteTest, APlaceholderIsShownWholeAtTheSizeAskedFor) {
  eng::Texture* placeholder = eng::TextureCache::shared()->addImage("ig_items.png");
  ASSERT_TRUE(placeholder->isPlaceholder());
  Sprite* target = Sprite::createWithTexture(placeholder, Rect(180, 0, 50, 60));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->getContentSize(), Size(50, 60));
  const eng::Quad& q = draw(target).quads()[0];
  EXPECT_FLOAT_EQ(q.v[0].u, 0);
  EXPECT_FLOAT_EQ(q.v[0].v, 1);
  EXPECT_FLOAT_EQ(q.v[3].u, 1);
  EXPECT_FLOAT_EQ(q.v[3].v, 0);
}

TEST_F(SpriteTest, AMissingAssetShowsThePlaceholder) {
  Sprite* sprite = Sprite::create("nowhere.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
  ASSERT_NE(Sprite::create("nowhere.png", Rect(0, 0, 5, 5)), nullptr);
}

// Null input gives null back. The last sprite factory differs from create in that a missing file
// yields no sprite rather than one showing a placeholder.
TEST_F(SpriteTest, WithoutAPictureThereIsNoSprite) {
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr, Rect(0, 0, 1, 1)), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(Sprite::createIfLoadable("nowhere.png"), nullptr);
  EXPECT_EQ(eng::SpriteFrame::create(nullptr, Rect()), nullptr);
}

TEST_F(SpriteTest, AHiddenSpriteDrawsNothing) {
  Sprite* sprite = Sprite::create("sheet.png");
  sprite->setVisible(false);
  EXPECT_TRUE(draw(sprite).quads().empty());
}

}  // namespace
}  // namespace tumbleroo::test
