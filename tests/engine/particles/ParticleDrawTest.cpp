// What a system puts in the draw list: one quad per live particle, sized, spun and coloured.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ParticleTestSupport.h"
#include "engine/graphics/Texture.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::BlendMode;
using eng::Color4B;
using eng::DrawCommand;
using eng::Point;
using particles_test::drawAlone;
using particles_test::kFrame;
using particles_test::makeEmitter;
using particles_test::quadCentres;
using particles_test::stepFrames;

class ParticleDraw : public tumbleroo::test::EngineTest {};

eng::Ref<eng::Texture> smallTexture() {
  // 2 × 2 pixels of four bytes make the 16 bytes. adopt takes over the reference that comes with
  // new instead of adding one, which the retain count check further down relies on.
  return eng::Ref<eng::Texture>::adopt(
      new eng::Texture(2, 2, std::vector<std::uint8_t>(16, 255), "particle_test"));
}

// Measures the extent in x over the four corners, so it equals the particle's size only while the
// quad is not turned.
float quadWidth(const eng::Quad& q) {
  float lo = q.v[0].x, hi = q.v[0].x;
  for (const eng::Vertex& v : q.v) {
    lo = std::min(lo, v.x);
    hi = std::max(hi, v.x);
  }
  return hi - lo;
}

TEST_F(ParticleDraw, AllParticlesGoInOneCommandWithTheTextureAndBlend) {
  for (bool additive : {false, true}) {
    auto system = makeEmitter(40, 6000);
    auto texture = smallTexture();
    system->setTexture(texture.get());
    system->setBlendAdditive(additive);
    // One update must already fill all 40 places, so the single command is checked with the system
    // full.
    system->update(kFrame);
    const eng::DrawList list = drawAlone(*system);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& cmd = list.commands()[0];
    EXPECT_EQ(cmd.texture, texture.get());
    EXPECT_EQ(cmd.blend, additive ? BlendMode::Additive : BlendMode::Alpha);
    EXPECT_EQ(cmd.count, 40u);
    EXPECT_EQ(list.quads().size(), 40u);
  }
}

TEST_F(ParticleDraw, HoldsItsOwnReferenceToTheTexture) {
  auto system = makeEmitter(1, 60);
  auto texture = smallTexture();
  system->setTexture(texture.get());
  // With the local reference dropped, a retain count of 1 means that the system holds the texture
  // itself and is the only one to do so.
  texture.reset();
  system->update(kFrame);
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_EQ(system->getTexture()->retainCount(), 1u);
  const eng::DrawList list = drawAlone(*system);
  ASSERT_EQ(list.commands().size(), 1u);
  EXPECT_EQ(list.commands()[0].texture, system->getTexture());
}

TEST_F(ParticleDraw, SizeFollowsStartAndEndOverTheLife) {
  struct Case {
    float start, end;  // points
    int frames;
    float expected;
  };
  // With a life of 1 second, 30 frames are half of it: 10 to 2 gives 6. 15 frames are a quarter: 4
  // + 8 / 4 = 6. After 59 frames a sixtieth of the way is left: 6 / 60 = 0.1. The first row has no
  // end size of its own and stays at 10.
  const Case cases[] = {
      {10, eng::ParticleSystem::kSizeSameAsStart, 30, 10}, {10, 2, 30, 6}, {4, 12, 15, 6}, {6, 0, 59, 0.1f}};
  for (const Case& c : cases) {
    auto system = makeEmitter(1, 60, 1);
    system->setStartSize(c.start);
    system->setEndSize(c.end);
    stepFrames(*system, c.frames);
    const eng::DrawList list = drawAlone(*system);
    ASSERT_EQ(list.quads().size(), 1u);
    EXPECT_NEAR(quadWidth(list.quads()[0]), c.expected, 0.01f) << c.start << " to " << c.end;
  }
}

TEST_F(ParticleDraw, SpinTurnsTheQuadClockwise) {
  auto system = makeEmitter(1, 60);
  system->setStartSize(10);
  system->setStartSpin(90);
  // Equal start and end spin keep the angle at 90 whatever the particle's age.
  system->setEndSpin(90);
  system->update(kFrame);
  const eng::DrawList list = drawAlone(*system);
  ASSERT_EQ(list.quads().size(), 1u);
  // Unturned, corner 0 is at (-5, -5) and corner 1 at (5, -5). A clockwise quarter turn takes (x,
  // y) to (y, -x), which gives (-5, 5) and (-5, -5).
  const eng::Quad& q = list.quads()[0];
  // Turned a quarter clockwise, the texture's bottom-left corner sits at the top left.
  EXPECT_NEAR(q.v[0].x, -5, 1e-4f);
  EXPECT_NEAR(q.v[0].y, 5, 1e-4f);
  EXPECT_NEAR(q.v[1].x, -5, 1e-4f);  // bottom right goes to the bottom left
  EXPECT_NEAR(q.v[1].y, -5, 1e-4f);
}

TEST_F(ParticleDraw, ColourBlendsFromStartToEndAndTakesTheNodeOpacity) {
  auto system = makeEmitter(1, 60, 1);
  system->setStartColor({1, 0, 0, 1});
  system->setEndColor({0, 0, 1, 0});
  stepFrames(*system, 30);  // half the life
  // Half way, red, blue and alpha are each 0.5, and 127.5 rounds up to 128.
  EXPECT_EQ(drawAlone(*system).quads()[0].v[0].color, (Color4B{128, 0, 128, 128}));
  system->setOpacity(128);
  // The node's opacity scales alpha alone, 0.5 × 128 = 64. Red and blue stay at 128, so the colour
  // is not multiplied by alpha.
  EXPECT_EQ(drawAlone(*system).quads()[0].v[3].color, (Color4B{128, 0, 128, 64}));
}

TEST_F(ParticleDraw, ColourVarianceBeyondOneIsClamped) {
  // The confetti's variance reaches past 1: such colours show full, they never wrap around.
  auto system = makeEmitter(400, 24000);
  system->setStartColor({0.9f, 0.9f, 0.9f, 0.7f});
  // A variance as large as the start value lets red, green and blue run from 0 to 1.8, well past
  // full.
  system->setStartColorVar({0.9f, 0.9f, 0.9f, 0.7f});
  system->update(kFrame);
  const eng::DrawList list = drawAlone(*system);
  const auto& quads = list.quads();
  ASSERT_EQ(quads.size(), 400u);
  // With s spread evenly over -1 to 1, the share is (1 - 1/9) / 2 = 0.44. For 400 random particles
  // the standard deviation is about 0.025, so the margin of 0.08 is a little over three of them.
  const auto full =
      std::count_if(quads.begin(), quads.end(), [](const eng::Quad& q) { return q.v[0].color.r == 255; });
  // r = 0.9 + 0.9 s reaches 1 for s above 1/9: about 44 % of the particles.
  EXPECT_NEAR(static_cast<double>(full) / static_cast<double>(quads.size()), 0.44, 0.08);
}

TEST_F(ParticleDraw, ParticlesMoveWithTheNode) {
  auto system = makeEmitter(1, 60);
  system->setPosition(144, 60);
  system->update(kFrame);
  EXPECT_EQ(quadCentres(drawAlone(*system))[0], (Point{144, 60}));
  // No update runs between the two draws: moving the node alone must carry the live particle
  // along.
  system->setPosition(300, 100);
  EXPECT_EQ(quadCentres(drawAlone(*system))[0], (Point{300, 100}));
}

TEST_F(ParticleDraw, HiddenOrEmptySystemsDrawNothing) {
  auto system = makeEmitter(10, 600);
  // Nothing has been emitted before the first update, and then not even an empty command may be
  // added.
  EXPECT_TRUE(drawAlone(*system).commands().empty());
  system->update(kFrame);
  // The update has brought particles to life, so the empty list that follows is due to visibility
  // alone.
  system->setVisible(false);
  EXPECT_TRUE(drawAlone(*system).commands().empty());
}

}  // namespace
