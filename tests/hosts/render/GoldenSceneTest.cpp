// Five scenes on every render driver, against golden pictures: the home menu, a game in play
// with its HUD and the score race bar, the same game shaken by a judged tap, the result panel
// after its count-up and the friends panel with its list.
#include "TXLibrary/menu/TXFriendsLayer.h"
#include "TXLibrary/menu/TXFriendsTableLayer.h"
#include "TXLibrary/menu/TXResultLayer.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/GridState.h"
#include "game/StartScene.h"
#include "tests/hosts/render/GoldenScreenTest.h"

namespace tumbleroo::test {
namespace {

class GoldenSceneTest : public GoldenScreenTest, public ::testing::WithParamInterface<std::string> {
 protected:
  std::string driver() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Drivers, GoldenSceneTest, ::testing::Values("opengl", "opengles2", "software"));

TEST_P(GoldenSceneTest, HomeMenu) {
  openHome();
  EXPECT_TRUE(looksLike("menu_home"));
  EXPECT_TRUE(textsReadable());
}

TEST_P(GoldenSceneTest, GameInPlayWithHudAndRaceBar) {
  startGame();
  ASSERT_NE(play(420), nullptr) << "the bot lost the game";
  ASSERT_TRUE(playPastTheShake());
  ASSERT_GT(runningGame()->getTotalScore(), 0);
  EXPECT_TRUE(looksLike("game_in_play"));
  EXPECT_TRUE(textsReadable());
}

// The whole game layer moves through its grid, HUD and all; the shake's offsets come from the
// engine's generator, which the fixture restarts, so the picture is the same every run.
TEST_P(GoldenSceneTest, GameShakenByAJudgedTap) {
  startGame();
  bool wasShaking = false;
  int shakes = 0;
  int framesIntoShake = 0;
  ASSERT_TRUE(playUntil(
      [&](const StartScene* game) {
        const bool shaking = game->grid() && game->grid()->active;
        if (shaking && !wasShaking) ++shakes;
        wasShaking = shaking;
        framesIntoShake = shakes >= 2 && shaking ? framesIntoShake + 1 : 0;
        return framesIntoShake == 3;
      },
      1200))
      << "the second judged tap should shake the game";
  EXPECT_TRUE(looksLike("game_shaken"));
  EXPECT_TRUE(textsReadable());
}

TEST_P(GoldenSceneTest, ResultPanelAfterItsCountUp) {
  // No personal best, so no stamp: the panel's picture holds no clock-seeded draw.
  openMainScene(TXMainScene::kModeResult, resultOf("1200", "0"));
  step(90);  // the count-up has landed on the true score
  const auto panels = nodesOfType<TXResultLayer>(eng::Director::shared()->getRunningScene());
  ASSERT_EQ(panels.size(), 1u);
  const auto labels = nodesOfType<eng::LabelBMFont>(panels.front()->getPanelLayer());
  ASSERT_EQ(labels.size(), 1u) << "the count-up's flashes should have gone";
  ASSERT_EQ(labels.front()->getString(), "1200");
  EXPECT_TRUE(looksLike("result_panel"));
  EXPECT_TRUE(textsReadable());
}

TEST_P(GoldenSceneTest, FriendsPanelWithItsList) {
  TXMainScene* main = openHome();
  tapAt(kFriendsButton);
  step(60);  // the menu bar has risen and the list has popped up
  ASSERT_TRUE(main->getIsFriendsShown());
  const auto lists = nodesOfType<TXFriendsTableLayer>(main->getFriendsLayer());
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_NE(lists.front()->getTableView(), nullptr);
  ASSERT_EQ(lists.front()->getTableView()->getCellsInUse().size(), 3u) << "Kiri, Moana and Tama";
  EXPECT_TRUE(looksLike("friends_panel"));
  EXPECT_TRUE(textsReadable(kFriendsRowFloors));
}

}  // namespace
}  // namespace tumbleroo::test
