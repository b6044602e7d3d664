// Touches no finger could make: far outside the window, at infinity or not a number at all, a
// hundred at once, ten thousand in one game. None may crash anything, fire more than one
// button, or leave a screen that no longer answers an ordinary tap.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "TXLibrary/menu/TXMainScene.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "game/MakeNodeLayer.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/FrameCount.h"
#include "tests/game/GameSceneTest.h"
#include "tests/reliability/SessionTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

// Design points off the window, at its very edges, beyond any float range and not numbers.
const std::vector<eng::Point>& hostilePoints() {
  static const std::vector<eng::Point> points = {
      {-1e9f, -1e9f}, {1e9f, 1e9f},   {-1, 160},         {481, 160},         {240, -1},
      {240, 321},     {kInfinity, 0}, {-kInfinity, 160}, {kNotANumber, 160}, {240, kNotANumber}};
  return points;
}

// Taps at every hostile point, and drags from the middle out to each and from each back in.
void touchEverywhereHostile(core::FrameDriver& host) {
  constexpr eng::Point kMiddle{240, 160};
  for (const eng::Point& p : hostilePoints()) {
    host.tap(p, 1);
    host.step(1);
    host.touchDown(2, kMiddle);
    host.step(1);
    host.touchMove(2, p);
    host.step(1);
    host.touchUp(2, p);
    host.touchDown(3, p);
    host.step(1);
    host.touchMove(3, kMiddle);
    host.touchUp(3, kMiddle);
    host.step(1);
  }
}

// A hundred fingers down in one frame, spread over these points, and all up in the next.
void hundredFingers(core::FrameDriver& host, const std::vector<eng::Point>& points) {
  for (int finger = 0; finger < 100; ++finger) host.touchDown(10 + finger, points[finger % points.size()]);
  host.step(1);
  for (int finger = 0; finger < 100; ++finger) host.touchUp(10 + finger, points[finger % points.size()]);
  host.step(1);
}

class TouchFloodTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    openPlainMainScene();
    step(framesFor(1.0));
  }

  // Which of the menu's panels are open.
  static int openPanels() {
    TXMainScene* main = runningMain();
    return main->getIsHelpShown() + main->getIsFriendsShown() + main->getIsShopShown() +
           main->getIsMoreGamesShown();
  }

  FakePlatform platform;
  LogCapture log;
};

TEST_F(TouchFloodTest, TouchesOffTheWindowOrNotANumberLeaveEveryScreenAnswering) {
  touchEverywhereHostile(host);
  ASSERT_NE(runningMain(), nullptr);
  EXPECT_EQ(openPanels(), 0) << "a touch outside the window opened a panel";
  ASSERT_TRUE(startGame()) << "the menu stopped answering";

  touchEverywhereHostile(host);
  ASSERT_NE(runningGame(), nullptr) << "the game should still run (or be over for a good reason)";
  ASSERT_TRUE(pauseGame()) << "the race bar stopped answering";

  touchEverywhereHostile(host);
  ASSERT_NE(runningPause(), nullptr) << "a touch outside the window pressed a pause button";
  ASSERT_TRUE(pressPauseButton(TXPauseScene::kTagMenu, [] { return runningMain() != nullptr; }))
      << "the pause scene stopped answering";
}

TEST_F(TouchFloodTest, AHundredFingersOnTheMenuBarOpenOnlyTheFirstFingersPanel) {
  std::vector<eng::Point> buttons;
  for (int tag :
       {TXMainScene::kTagHelp, TXMainScene::kTagFriends, TXMainScene::kTagShop, TXMainScene::kTagMoreGames}) {
    buttons.push_back(centreOf(menuBarButton(tag)));
  }
  hundredFingers(host, buttons);
  step(framesFor(1.0));
  // The menu follows the first finger only: its button, the help panel, opens.
  EXPECT_EQ(openPanels(), 1);
  EXPECT_TRUE(runningMain()->getIsHelpShown());
  EXPECT_EQ(eng::Director::shared()->getSceneCount(), 1u);
}

TEST_F(TouchFloodTest, AHundredFingersOnThePauseButtonsTakeOnlyTheFirstFingersWayOut) {
  ASSERT_TRUE(startGame());
  StartScene* paused = runningGame();
  step(framesFor(1.0));
  ASSERT_TRUE(pauseGame());
  step(framesFor(1.0));
  std::vector<eng::Point> buttons;
  for (int tag : {TXPauseScene::kTagResume, TXPauseScene::kTagRetry, TXPauseScene::kTagMenu}) {
    buttons.push_back(centreOf(runningPause()->getButtonMenu()->getChildByTag(tag)));
  }
  hundredFingers(host, buttons);
  step(framesFor(0.5));
  EXPECT_EQ(eng::Director::shared()->getSceneCount(), 1u) << "the pause scene should be gone, and only it";
  EXPECT_EQ(runningGame(), paused) << "the first finger was on resume";
}

// The game's lane stands still, so a test decides where each target is.
class TapFloodGameTest : public GameSceneTest {};

TEST_F(TapFloodGameTest, AHundredFingersInOneFrameSwingOnce) {
  placeTarget(10, 0);
  hundredFingers(host, {{300, 160}, {420, 300}, {479, 1}, {200, 100}});
  EXPECT_EQ(observer.judgements.size(), 1u);
  EXPECT_TRUE(game->getIsTouchLocked());
}

TEST_F(TapFloodGameTest, TenThousandTapsInOneGameKeepTheScoreExactAndLeaveNothingBehind) {
  const std::size_t nodesBefore = eng::Node::liveNodeCount();
  int scored = 0;
  for (int tap = 0; tap < 10000; ++tap) {
    // Whenever the lock allows a swing, a target waits a little ahead of the timing point.
    if (!game->getIsTouchLocked()) placeTarget(static_cast<float>(tap % 40), 0);
    host.tap({300, 160});
    step(1);
  }
  ASSERT_FALSE(game->getIsGameOver());
  ASSERT_GT(observer.judgements.size(), 100u);
  for (const auto& j : observer.judgements) scored += j.points;
  EXPECT_EQ(game->getTotalScore(), scored);
  EXPECT_EQ(observer.judgements.back().total, scored);
  EXPECT_GT(scored, 0);

  // Every pop-up, burst and swing of those taps is over a few seconds later.
  game->getTargetLane()->getNodeBatch()->removeAllChildrenWithCleanup(true);
  step(framesFor(5.0));
  EXPECT_EQ(eng::Node::liveNodeCount(), nodesBefore);
}

}  // namespace
}  // namespace tumbleroo::test
