/*
 * Checks the menu background by stepping real frames and reading back its nodes and the draw list.
 * The fixture adds one background to the scene and picks out the ground strip and the pulsing veil
 * by type, since the overlay and the emitter have getters but those two are found among the
 * children. The tests then cover the stacking order, the veil's six-second pulse, the overlay's
 * colour and opacity, the strip's drift and the life of the particles. Times are turned into frame
 * counts at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TXLibrary/menu/TXMainBackground.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/scene/Director.h"
#include "game/GroundLayer.h"
#include "tests/TXLibrary/menu/MenuStageTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// Rounds to the nearest frame, so a product that lands just below a whole number does not lose
// one; 1.5 s gives 90 frames.
int framesFor(double seconds) {
  return static_cast<int>(std::lround(seconds * 60));
}

class TXMainBackgroundTest : public MenuStageTest {
 protected:
  void SetUp() override {
    MenuStageTest::SetUp();
    background = TXMainBackground::node();
    ASSERT_NE(background, nullptr);
    scene->addChild(background);
    for (const auto& child : background->getChildren()) {
      if (auto* ground = dynamic_cast<GroundLayer3*>(child.get())) strip = ground;
      auto* colour = dynamic_cast<LayerColor*>(child.get());
      // The overlay is a LayerColor too, so it has to be excluded for the veil to be found.
      if (colour && colour != background->getOverlay()) veil = colour;
    }
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(veil, nullptr);
  }

  // Untextured quads of this colour in the last frame's draw list.
  static int quadsOfColour(Color3B colour) {
    const DrawList& drawn = Director::shared()->getDrawList();
    int count = 0;
    for (const DrawCommand& command : drawn.commands()) {
      if (command.kind != DrawCommand::Kind::Quads || command.texture) continue;
      for (std::uint32_t q = command.first; q < command.first + command.count; ++q) {
        const Color4B c = drawn.quads()[q].v[0].color;
        // Adds 1 for a match and 0 otherwise. Alpha is left out, so a quad counts whatever its
        // opacity.
        count += c.r == colour.r && c.g == colour.g && c.b == colour.b;
      }
    }
    return count;
  }

  TXMainBackground* background = nullptr;
  GroundLayer3* strip = nullptr;
  LayerColor* veil = nullptr;
};

TEST_F(TXMainBackgroundTest, LayersFromTheStripUpToTheParticles) {
  const auto& children = background->getChildren();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0].get(), strip);
  EXPECT_EQ(children[1].get(), veil);
  EXPECT_EQ(children[2].get(), background->getOverlay());
  EXPECT_EQ(children[3].get(), background->getEmitter());
  EXPECT_EQ(background->getEmitter()->getPosition(), (Point{480, 320}));
}

TEST_F(TXMainBackgroundTest, StartsClearOverAVeilOfBlackAtFifty) {
  EXPECT_EQ(background->getOverlay()->getOpacity(), 0);
  EXPECT_EQ(background->getOverlay()->getColor(), (Color3B{0, 0, 0}));
  EXPECT_EQ(veil->getOpacity(), 50);
  EXPECT_EQ(veil->getColor(), (Color3B{0, 0, 0}));
}

TEST_F(TXMainBackgroundTest, TheVeilPulsesEverySixSeconds) {
  struct Moment {
    double seconds;
    std::uint8_t grey;
  };
  double elapsed = 0;
  // The grey climbs from 0 to 100 in three seconds and falls back in the next three. At 1.5 s it
  // is halfway up, at 4.5 s halfway down, and 9.0 s is the peak of the second round.
  for (const Moment m :
       {Moment{1.5, 50}, Moment{3.0, 100}, Moment{4.5, 50}, Moment{6.0, 0}, Moment{9.0, 100}}) {
    SCOPED_TRACE(m.seconds);
    // The moments are counted from the start, so only the difference is stepped: from 6.0 to 9.0
    // that is 180 frames.
    step(framesFor(m.seconds - elapsed));
    elapsed = m.seconds;
    EXPECT_NEAR(veil->getColor().r, m.grey, 1);
    EXPECT_EQ(veil->getColor().r, veil->getColor().b);
    EXPECT_EQ(veil->getOpacity(), 50);
  }
}

TEST_F(TXMainBackgroundTest, TheGreyVeilGoesWithoutATrace) {
  background->setBGColor({100, 100, 100}, 100);
  // The draw list holds the last frame drawn, so a frame must pass before the new colour can be
  // counted. The pulsing veil is still almost black this early and cannot be mistaken for the
  // overlay's grey.
  step(1);
  EXPECT_EQ(background->getOverlay()->getOpacity(), 100);
  EXPECT_EQ(quadsOfColour({100, 100, 100}), 1);

  background->setBGColor({0, 0, 0}, 0);
  step(1);
  EXPECT_EQ(background->getOverlay()->getOpacity(), 0);
  EXPECT_EQ(background->getOverlay()->getColor(), (Color3B{0, 0, 0}));
  EXPECT_EQ(quadsOfColour({100, 100, 100}), 0);
}

TEST_F(TXMainBackgroundTest, OpacityOutsideTheByteIsHeldAtItsEnds) {
  struct Case {
    float opacity;
    std::uint8_t shown;
  };
  // Values are cut to whole numbers, not rounded, so 100.7 gives 100. Converting a NaN or an
  // out-of-range float straight to a byte is undefined in C++, hence the cases beyond both ends
  // and the NaN, which must give 0.
  for (const Case c : {Case{255, 255}, Case{300, 255}, Case{100.7f, 100}, Case{-5, 0},
                       Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(c.opacity);
    background->setBGColor({10, 20, 30}, c.opacity);
    EXPECT_EQ(background->getOverlay()->getOpacity(), c.shown);
    EXPECT_EQ(background->getOverlay()->getColor(), (Color3B{10, 20, 30}));
  }
}

TEST_F(TXMainBackgroundTest, TheStripDriftsHalfAPointPerFrame) {
  step(1);
  Node* tile = strip->getBatch()->getChildren().front().get();
  const float start = tile->getPositionX();
  step(10);
  // Ten frames at half a point each move the tile 5 to the left.
  EXPECT_FLOAT_EQ(tile->getPositionX(), start - 5);
}

TEST_F(TXMainBackgroundTest, ParticlesKeepComingUntilStopped) {
  ParticleSystem* emitter = background->getEmitter();
  // A full minute, 3600 frames, shows that the emitter does not run out by itself.
  step(framesFor(60));
  EXPECT_TRUE(emitter->isActive());
  EXPECT_GT(emitter->getParticleCount(), 0u);

  background->stopEmitter();
  // Stopping takes effect at once for new particles, but those already in the air live out their
  // time, so the count is checked later.
  EXPECT_FALSE(emitter->isActive());
  step(framesFor(9));  // longer than any particle lives
  EXPECT_EQ(emitter->getParticleCount(), 0u);
}

}  // namespace
}  // namespace tumbleroo::test
