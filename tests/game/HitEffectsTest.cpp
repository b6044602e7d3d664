// What a judged tap shows besides its figures: the whole game shakes, the stone debris bursts at
// the timing point and is swept left, and a top-grade hit adds an explosion beside it.
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/GridState.h"
#include "game/StartScene.h"
#include "tests/game/GamePlayTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

bool shaking(const StartScene* game) {
  return game->grid() != nullptr && game->grid()->active;
}

// The grids the last frame drew through, by their rectangles.
std::vector<Rect> gridsDrawn() {
  std::vector<Rect> grids;
  for (const DrawCommand& command : Director::shared()->getDrawList().commands()) {
    if (command.kind == DrawCommand::Kind::GridBegin) grids.push_back(command.gridRect);
  }
  return grids;
}

// Where a burst's stones are drawn, on average, in design points (the game layer sits at the
// origin, unscaled); none drawn gives (-1, -1).
Point meanStone(ParticleSystem* burst) {
  DrawList list;
  RenderState state;
  state.list = &list;
  burst->visit(state);
  if (list.quads().empty()) return {-1, -1};
  Point sum;
  for (const Quad& quad : list.quads()) {
    for (const Vertex& v : quad.v) sum = sum + Point{v.x, v.y};
  }
  const auto corners = static_cast<float>(4 * list.quads().size());
  return {sum.x / corners, sum.y / corners};
}

TEST_F(GamePlayTest, AJudgedTapShakesTheWholeGameForFourTenthsOfASecondAndAMissNothing) {
  clearLane();
  keepFrameLoopOffTargets();
  tapAt();  // nothing in the window: a swing, no shake
  EXPECT_FALSE(shaking(game));
  waitUntilTapsAreTaken();

  clearLane();
  addTarget(timingX(30));  // grade 5: no hit-stop to stretch the shake's time
  tapAt();
  ASSERT_TRUE(shaking(game));
  EXPECT_EQ(game->grid()->gridX, 40);
  EXPECT_EQ(game->grid()->gridY, 35);
  // The game layer's grid takes in everything the layer holds, the HUD and the race bar included.
  EXPECT_EQ(gridsDrawn(), std::vector<Rect>{(Rect{0, 0, 480, 320})});
  bool moved = false;
  for (int frame = 1; frame < framesFor(0.4); ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(shaking(game));
    for (const Point& offset : game->grid()->offsets) moved = moved || offset.x != 0 || offset.y != 0;
    step(1);
  }
  EXPECT_TRUE(moved);
  EXPECT_FALSE(shaking(game)) << "0.2 s out, 0.2 s back, then the grid goes";
  EXPECT_TRUE(gridsDrawn().empty());
}

TEST_F(GamePlayTest, TheDebrisBurstsAtTheTimingPointAndIsSweptLeftATopHitExplodesBesideIt) {
  clearLane();
  addTarget(timingX(30));  // grade 5: debris only, at the normal time scale
  tapAt();
  const Point debrisStart = meanStone(debrisBurst());
  EXPECT_NEAR(debrisStart.x, 144, 6) << "20 points above the timing point (144, 40)";
  EXPECT_NEAR(debrisStart.y, 60, 6);
  EXPECT_EQ(meanStone(hitBurst()), (Point{-1, -1})) << "no explosion below the top grade";
  step(framesFor(0.3) - 1);
  const Point debrisLater = meanStone(debrisBurst());
  EXPECT_LT(debrisLater.x, 144 - 20) << "a strong pull to the left";
  EXPECT_NEAR(debrisLater.y, 60, 10) << "and none up or down";
  waitUntilTapsAreTaken();

  clearLane();
  addTarget(timingX(5));  // grade 1: the explosion too
  tapAt();
  const Point hitStart = meanStone(hitBurst());
  EXPECT_NEAR(hitStart.x, 160, 6);
  EXPECT_NEAR(hitStart.y, 60, 6);
  while (game->getIsHitStop()) step(1);  // 0.07 s of the stones' time in slow motion
  step(framesFor(0.13));                 // then at full speed: 0.2 s of flight, most still alive
  const Point hitLater = meanStone(hitBurst());
  EXPECT_NEAR(hitLater.x, 160, 15) << "flying out evenly, pulled nowhere";
  EXPECT_NEAR(hitLater.y, 60, 15);
}

}  // namespace
}  // namespace tumbleroo::test
