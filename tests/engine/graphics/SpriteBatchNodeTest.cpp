/*
 * Checks that a batch node draws its child sprites as a single command on one shared texture. The
 * fixture supplies two pictures, so that a test can offer the batch a sprite with the matching
 * texture or with a foreign one. Children are refused when they are added, and draw() then shows
 * what the accepted ones produce.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "tests/engine/graphics/GraphicsTest.h"
#include "tests/engine/graphics/PngTestFiles.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::Rect;
using eng::Sprite;
using eng::SpriteBatchNode;

class SpriteBatchNodeTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    writePng(asset("items.png"), 64, 64, coordinatePixels(64, 64));
    writePng(asset("other.png"), 8, 8, coordinatePixels(8, 8));
  }
};

TEST_F(SpriteBatchNodeTest, ItsSpritesAreOneDrawCommandInChildOrder) {
  // The capacity of 10 is exceeded on purpose: all 12 children must be accepted.
  SpriteBatchNode* batch = SpriteBatchNode::create("items.png", 10);
  ASSERT_NE(batch, nullptr);
  for (int i = 0; i < 12; ++i) {
    Sprite* target = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 10, 10));
    // Positions fall from 100 to 45, so sorting by x would show up as a changed order.
    target->setPosition(static_cast<float>(100 - i * 5), 0);
    batch->addChild(target);
  }
  // Child 3 sits at 100 - 15 = 85, the value missing between 90 and 80 below; the other 11 stay in
  // one command.
  batch->getChildren()[3]->setVisible(false);  // a target that was hit
  const eng::DrawList& list = draw(batch);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, batch->getTexture());
  ASSERT_EQ(list.commands()[0].count, 11u);
  std::vector<float> centres;
  // v[0] is the left edge of a sprite 10 wide and centred on its position, so adding 5 gives back
  // the centre.
  for (const eng::Quad& q : list.quads()) centres.push_back(q.v[0].x + 5);
  EXPECT_EQ(centres, (std::vector<float>{100, 95, 90, 80, 75, 70, 65, 60, 55, 50, 45}));
}

TEST_F(SpriteBatchNodeTest, RefusesWhatItCannotDrawWithItsTexture) {
  SpriteBatchNode* batch = SpriteBatchNode::create("items.png");
  LogCapture log;
  batch->addChild(Sprite::create("other.png"));
  batch->addChild(eng::Node::create());
  batch->addChild(nullptr);
  EXPECT_EQ(batch->getChildrenCount(), 0u);
  // Three calls were turned down, but only two of them are expected to log a refusal.
  EXPECT_EQ(log.count("refused"), 2u) << log.dump();

  batch->addChild(Sprite::create("items.png", Rect(0, 0, 4, 4)), 0, 7);  // same picture, same texture
  ASSERT_EQ(batch->getChildrenCount(), 1u);
  EXPECT_EQ(batch->getChildByTag(7), batch->getChildren()[0].get());
}

TEST_F(SpriteBatchNodeTest, AMissingPictureGivesABatchOnThePlaceholder) {
  SpriteBatchNode* batch = SpriteBatchNode::create("missing_items.png");
  ASSERT_NE(batch, nullptr);
  EXPECT_TRUE(batch->getTexture()->isPlaceholder());
  // The rectangle lies far outside the 32 × 32 placeholder, and the sprite must still be drawn.
  batch->addChild(Sprite::createWithTexture(batch->getTexture(), Rect(180, 0, 50, 60)));
  EXPECT_EQ(draw(batch).commands().size(), 1u);
  // A missing file still gives a batch, but a null texture gives none.
  EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

}  // namespace
}  // namespace tumbleroo::test
