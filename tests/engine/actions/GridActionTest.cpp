// The grid effects: a shake of the whole picture, its reverse and the stop.
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/scene/GridState.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

using GridActionTest = ActionTest;

// The game's tap shake: 0.2 s out, 0.2 s back, then the grid goes.
Sequence* tapShake() {
  // The reverse lasts as long as the shake, and the stop takes no time, so the sequence ends on
  // frame 24.
  auto* shake = Shaky3D::create(0.2f, 40, 35, 2, false);
  return Sequence::create({shake, shake->reverse(), StopGrid::create()});
}

TEST_F(GridActionTest, ShakeMovesEveryVertexWithinItsRangeAndStopsAfterItsReverse) {
  node->setContentSize(Size{480, 320});
  node->runAction(tapShake());
  step(1);
  const GridState* grid = node->grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->active);
  EXPECT_EQ(grid->gridX, 40);
  EXPECT_EQ(grid->gridY, 35);
  // Offsets belong to the corners of the cells, one more than the cells in each direction: 41 × 36
  // = 1476.
  ASSERT_EQ(grid->offsets.size(), 41u * 36u);

  // A copy, so that the next frame's offsets can be compared with it.
  auto previous = grid->offsets;
  bool moved = false;
  bool changed = false;
  // Frame 1 has already been stepped. Each pass checks first and steps afterwards, so frames 1 to
  // 23 are seen active and the last step is the 24th, which runs StopGrid.
  for (int frame = 1; frame < 24; ++frame) {
    for (const Point& offset : grid->offsets) {
      EXPECT_LE(std::abs(offset.x), 2);
      EXPECT_LE(std::abs(offset.y), 2);
      moved = moved || offset.x != 0 || offset.y != 0;
    }
    changed = changed || grid->offsets != previous;
    previous = grid->offsets;
    EXPECT_TRUE(grid->active) << "frame " << frame;
    step(1);
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(changed);
  // Stopping leaves the grid object on the node and only makes it inactive.
  EXPECT_FALSE(node->grid()->active);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(GridActionTest, ShakeLeavesTheCLibraryGeneratorsAlone) {
  srand48(1234);
  const long expected48 = lrand48();
  std::srand(99);
  const int expectedRand = std::rand();

  // Both generators restart from the same seeds. Had the shake drawn even one number from either,
  // the next draw would be a later value than the one noted above.
  srand48(1234);
  std::srand(99);
  node->runAction(tapShake());
  step(30);
  EXPECT_EQ(lrand48(), expected48);
  EXPECT_EQ(std::rand(), expectedRand);
}

TEST_F(GridActionTest, ShakeReusesAGridOfTheSameSizeAndReplacesAnother) {
  node->runAction(Shaky3D::create(0.1f, 4, 3, 1, false));
  step(6);
  // Nothing stops the grid after the first shake, so the node still has it, and the next shake of
  // 4 × 3 must use the very same object.
  const GridState* first = node->grid();
  node->runAction(Shaky3D::create(0.1f, 4, 3, 1, false));
  step(1);
  EXPECT_EQ(node->grid(), first);
  node->runAction(Shaky3D::create(0.1f, 8, 3, 1, false));
  step(1);
  EXPECT_EQ(node->grid()->gridX, 8);
  EXPECT_EQ(node->grid()->offsets.size(), 9u * 4u);
}

TEST_F(GridActionTest, StopGridWithoutAGridDoesNothing) {
  // An action without length still needs one step before it counts as done.
  EXPECT_EQ(framesToFinish(StopGrid::create()), 1);
  EXPECT_EQ(node->grid(), nullptr);
}

}  // namespace
}  // namespace tumbleroo::test
