/*
 * Checks the globe at rest and in motion by reading which sheet frame its sprite shows. Before
 * startAnimation() the node holds a single grey sprite on frame 9; starting it turns the sprite
 * white and adds a second child that rotates behind it. Both tests put a fresh globe into the
 * fixture's scene and step frames, so the expected picture follows from stepped time alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/Sprite.h"
#include "game/TXSpriteGlobe.h"
#include "tests/game/FrameCount.h"
#include "tests/game/StageTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// The sheet's frames are 20 points wide, side by side.
int shownFrame(const Sprite* globe) {
  return static_cast<int>(globe->getTextureRect().origin.x / 20);
}

class TXSpriteGlobeTest : public StageTest {};

TEST_F(TXSpriteGlobeTest, StandsStillAndGreyUntilStarted) {
  TXSpriteGlobe* globe = TXSpriteGlobe::node();
  scene->addChild(globe);
  step(framesFor(2));
  Sprite* sprite = globe->getGlobeSprite();
  EXPECT_EQ(shownFrame(sprite), 9);
  EXPECT_EQ(sprite->getTextureRect().size, (Size{20, 20}));
  EXPECT_EQ(sprite->getColor(), (Color3B{180, 180, 180}));
  EXPECT_EQ(sprite->getZOrder(), 1);
  EXPECT_EQ(globe->getChildrenCount(), 1u);
}

TEST_F(TXSpriteGlobeTest, StartedItSpinsThroughItsFramesWithTheSunTurningBehind) {
  TXSpriteGlobe* globe = TXSpriteGlobe::node();
  scene->addChild(globe);
  globe->startAnimation();
  Sprite* sprite = globe->getGlobeSprite();
  EXPECT_EQ(sprite->getColor(), (Color3B{255, 255, 255}));
  ASSERT_EQ(globe->getChildrenCount(), 2u);
  Node* sun = globe->getChildren().front().get();  // z 0, behind the globe
  EXPECT_EQ(sun->getZOrder(), 0);

  struct Moment {
    double seconds;
    int frame;  // 0.09 s per frame, 20 frames a turn
    float sunRotation;
  };
  double elapsed = 0;
  // At 4.6 s, 4.6 / 0.09 gives 51 whole frames, and 51 less two turns of 20 is frame 11. The sun
  // turns 90° a second, so its 414° reads as 54° after the fmod.
  for (const Moment m : {Moment{1.0, 11, 90}, Moment{2.0, 2, 180}, Moment{4.6, 11, 54}}) {
    SCOPED_TRACE(m.seconds);
    step(framesFor(m.seconds - elapsed));
    elapsed = m.seconds;
    EXPECT_EQ(shownFrame(sprite), m.frame);
    EXPECT_NEAR(std::fmod(sun->getRotation(), 360.0f), m.sunRotation, 0.01f);
  }
}

}  // namespace
}  // namespace tumbleroo::test
