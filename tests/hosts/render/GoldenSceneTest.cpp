// Whole scenes of the game through the renderer, against golden pictures: the home menu, a game
// in play with its HUD and the score race bar, the result panel after a game and the friends
// panel with its list, each on every render driver.
#include <cstdlib>

#include "TXLibrary/menu/TXFriendsLayer.h"
#include "TXLibrary/menu/TXFriendsTableLayer.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXResultLayer.h"
#include "engine/base/Containers.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "hosts/headless/sim/Bot.h"
#include "tests/TXLibrary/menu/MainSceneTest.h"
#include "tests/game/FakePlatform.h"
#include "tests/hosts/render/GoldenImage.h"
#include "tests/hosts/render/RenderFixture.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

// The engine fixture on the built asset pack, with a renderer per driver. Pictures are taken at
// the design size, which keeps the goldens small; scale 2 is the pixel tests' business.
class GoldenSceneTest : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 320;

  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    offscreen = render::OffscreenRenderer::create(kWidth, kHeight, GetParam(), error);
    if (!offscreen) GTEST_SKIP() << "no " << GetParam() << " renderer here: " << error;
    renderer = std::make_unique<render::DrawListRenderer>(offscreen->renderer());
    eng::FileUtils::shared()->setSearchPaths({TUMBLEROO_BUILT_ASSET_DIR});
    srand48(7);  // the game's draws do not depend on the tests before this one
    platform = std::make_unique<FakePlatform>();
    platform->personal = 180;
    platform->allTime = 2400;
    platform->setFriends({{"11", "Kiri", "90"}, {"12", "Moana", "650"}});
  }
  void TearDown() override {
    renderer.reset();
    offscreen.reset();
    platform.reset();
    EngineTest::TearDown();
  }

  render::Picture picture() {
    renderer->render(eng::Director::shared()->getDrawList(),
                     render::ViewMapping::fit(eng::Size(480, 320), kWidth, kHeight));
    render::Picture shot{kWidth, kHeight, offscreen->readPixels()};
    offscreen->present();
    return shot;
  }

  std::unique_ptr<FakePlatform> platform;
  std::unique_ptr<render::OffscreenRenderer> offscreen;
  std::unique_ptr<render::DrawListRenderer> renderer;
};

INSTANTIATE_TEST_SUITE_P(Drivers, GoldenSceneTest, ::testing::Values("opengl", "opengles2", "software"));

TEST_P(GoldenSceneTest, HomeMenu) {
  runScene(TXMainScene::sceneWithMode(TXMainScene::kModePlain, nullptr));
  step(180);  // the bar and the background have slid in
  EXPECT_TRUE(matchesGolden(picture(), GetParam(), "menu_home"));
}

TEST_P(GoldenSceneTest, GameInPlayWithHudAndRaceBar) {
  runScene(StartScene::scene());
  auto* game =
      dynamic_cast<StartScene*>(eng::Director::shared()->getRunningScene()->getChildren().front().get());
  ASSERT_NE(game, nullptr);
  SimOptions player;
  player.botOffset = 6;  // taps a little early: good grades, a growing combo
  Bot bot(player);
  bot.newGame();
  for (long frame = 0; frame < 420; ++frame) {
    bot.plan(game, frame, host);
    step(1);
  }
  ASSERT_FALSE(game->getIsGameOver());
  ASSERT_GT(game->getTotalScore(), 0);
  EXPECT_TRUE(matchesGolden(picture(), GetParam(), "game_in_play"));
}

TEST_P(GoldenSceneTest, ResultPanelAfterItsCountUp) {
  // No personal best, so no stamp: the panel's picture holds no clock-seeded draw.
  eng::Dictionary* result = eng::Dictionary::create();
  result->set("your_score", eng::String::create("1200"));
  result->set("personal_score", eng::String::create("0"));
  result->set("all_time_score", eng::String::create("0"));
  runScene(TXMainScene::sceneWithMode(TXMainScene::kModeResult, result));
  step(90);  // the count-up has landed on the true score
  const auto panels = nodesOfType<TXResultLayer>(eng::Director::shared()->getRunningScene());
  ASSERT_EQ(panels.size(), 1u);
  const auto labels = nodesOfType<eng::LabelBMFont>(panels.front()->getPanelLayer());
  ASSERT_EQ(labels.size(), 1u) << "the count-up's flashes should have gone";
  ASSERT_EQ(labels.front()->getString(), "1200");
  EXPECT_TRUE(matchesGolden(picture(), GetParam(), "result_panel"));
}

TEST_P(GoldenSceneTest, FriendsPanelWithItsList) {
  runScene(TXMainScene::sceneWithMode(TXMainScene::kModePlain, nullptr));
  step(180);  // the home layout, as in HomeMenu
  auto* main =
      dynamic_cast<TXMainScene*>(eng::Director::shared()->getRunningScene()->getChildren().front().get());
  ASSERT_NE(main, nullptr);
  host.tap({305, 75});  // the menu bar's friends button
  step(60);             // the menu bar has risen and the list has popped up
  ASSERT_TRUE(main->getIsFriendsShown());
  const auto lists = nodesOfType<TXFriendsTableLayer>(main->getFriendsLayer());
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_NE(lists.front()->getTableView(), nullptr);
  ASSERT_EQ(lists.front()->getTableView()->getCellsInUse().size(), 2u) << "Kiri and Moana";
  EXPECT_TRUE(matchesGolden(picture(), GetParam(), "friends_panel"));
}

}  // namespace
}  // namespace tumbleroo::test
