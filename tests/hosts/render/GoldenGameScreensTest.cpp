// The game's screens against golden pictures: the start zoom, a hit with its pop-ups, the
// bonus strip with its items, the HUD's longest figures, the pause scene, and the result panel
// stamping a new best.
#include "TXLibrary/menu/StampSeedClock.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Director.h"
#include "game/DisplayLayer.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "tests/hosts/render/GoldenScreenTest.h"

namespace tumbleroo::test {
namespace {

class GoldenGameScreensTest : public GoldenScreenTest {
 protected:
  void TearDown() override {
    setStampSeedClock(nullptr);
    GoldenScreenTest::TearDown();
  }
};

TEST_F(GoldenGameScreensTest, StartZoom) {
  startGame();
  ASSERT_NE(play(54), nullptr);  // the zoom-in intro has ended
  EXPECT_TRUE(looksLike("game_start_zoom"));
  EXPECT_TRUE(textsReadable());
}

TEST_F(GoldenGameScreensTest, MidPlayWithAHit) {
  startGame(20);
  // A hit on a plain target, past the bonus strip that the first target opens.
  int score = 0;
  ASSERT_TRUE(playUntil(
      [&score](const StartScene* game) {
        const bool hit = game->getTotalScore() > score;
        score = game->getTotalScore();
        return hit && !game->getIsStampMode();
      },
      1200));
  ASSERT_TRUE(playPastTheShake());
  EXPECT_TRUE(looksLike("game_hit"));
  EXPECT_TRUE(textsReadable());
}

TEST_F(GoldenGameScreensTest, BonusStripWithItsItems) {
  startGame(20);
  ASSERT_TRUE(playUntil([](const StartScene* game) { return game->getIsStampMode(); }, 3000));
  ASSERT_NE(play(10), nullptr);  // the strip is in and items fly
  ASSERT_TRUE(playPastTheShake());
  EXPECT_TRUE(looksLike("game_bonus_strip"));
  EXPECT_TRUE(textsReadable());
}

// The largest figures a game reaches, seven digits and a speed of two, end inside the screen at
// the HUD's places.
TEST_F(GoldenGameScreensTest, HudWithASevenDigitScore) {
  startGame();
  StartScene* game = play(54);
  ASSERT_NE(game, nullptr);
  game->getHud()->setTotalScore(9876543, 0);
  game->getHud()->setSpeedLabel(12.5f);
  stepSeconds(1);  // the points pop-up has gone
  EXPECT_TRUE(looksLike("game_seven_digits"));
  EXPECT_TRUE(textsReadable());
}

TEST_F(GoldenGameScreensTest, PauseScene) {
  startGame();
  ASSERT_NE(play(120), nullptr);
  ASSERT_TRUE(playPastTheShake());
  StartScene* game = runningGame();
  tapNode(game->getScoreBar()->getPauseButton());
  stepSeconds(1);  // the three buttons have slid in
  EXPECT_TRUE(looksLike("pause_scene"));
}

TEST_F(GoldenGameScreensTest, ResultPanelStampingANewBest) {
  setStampSeedClock([] { return std::time_t{1700000000}; });
  openMainScene(TXMainScene::kModeResult, resultOf("2600", "1", "1"));
  stepSeconds(2);  // counted up, stamped and shaken
  EXPECT_TRUE(looksLike("result_new_best"));
  EXPECT_TRUE(textsReadable());
}

}  // namespace
}  // namespace tumbleroo::test
