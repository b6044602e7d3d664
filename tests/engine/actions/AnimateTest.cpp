// Frame animations on sprites: which frame shows when, looping without drift.
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture.h"
#include "tests/engine/actions/ActionTestSupport.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// The protected members are shared by the tests below: SetUp gives every test a fresh sprite, and
// shownFrame reads back which strip frame it shows.
class AnimateTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    // A strip of 20 frames, 10 pixels wide each, told apart by their x.
    sheet = Ref<Texture>::adopt(new Texture(200, 10, std::vector<std::uint8_t>(200 * 10 * 4, 255), "globe"));
    for (int i = 0; i < 20; ++i)
      frames.push_back(SpriteFrame::create(sheet.get(), Rect(10.0f * i, 0, 10, 10)));
    // Starting on frame 9 proves that a 0 shown on director frame 1 comes from the animation and
    // not from the sprite's first picture.
    sprite = Sprite::createWithSpriteFrame(frames[9]);
    parent->addChild(sprite.get());
  }
  // Frame i starts at x = 10 i, so a rect at x 190 reads as 19.
  int shownFrame() const { return static_cast<int>(sprite->getTextureRect().origin.x / 10); }

  Ref<Texture> sheet;
  std::vector<SpriteFrame*> frames;
  Ref<Sprite> sprite;
};

TEST_F(AnimateTest, LoopsTheGlobeFramesAtTheirDelayWithoutDrift) {
  sprite->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.09f))));
  // Frame i shows from i × 0.09 s, that is from director frame ceil(5.4 i) on.
  struct Row {
    int frame, shown;
  };
  // The loop lasts 20 × 0.09 s = 1.8 s, or 108 director frames at 60 a second. Frame 19 is due at
  // 102.6 and so shows on 103; 1080 ends the tenth loop, where a rounding error carried over from
  // loop to loop would show.
  const Row rows[] = {{1, 0},    {5, 0},   {6, 1},   {11, 2},  {103, 19},
                      {107, 19}, {108, 0}, {113, 0}, {114, 1}, {1080, 0}};
  int at = 0;
  for (const Row& row : rows) {
    // Rows hold absolute director frames in rising order, so the step is the difference: 103 - 11
    // = 92.
    step(row.frame - at);
    at = row.frame;
    EXPECT_EQ(shownFrame(), row.shown) << "director frame " << row.frame;
  }
}

TEST_F(AnimateTest, KeepsTheLastFrameWhenItEnds) {
  auto* animate = Animate::create(Animation::create({frames[3], frames[4], frames[5]}, 0.1f));
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
  sprite->runAction(animate);
  // 0.3 s is 18 director frames, so the action has just ended.
  step(18);
  EXPECT_EQ(shownFrame(), 5);
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, OnAPlainNodeOnlyTakesItsTime) {
  LogCapture log;
  // 20 × 0.05 s is 1 s, or 60 director frames.
  EXPECT_EQ(framesToFinish(Animate::create(Animation::create(frames, 0.05f))), 60);
  EXPECT_TRUE(log.contains("not a sprite")) << log.dump();
  EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace tumbleroo::test
