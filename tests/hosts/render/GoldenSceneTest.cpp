// Whole scenes of the game through the renderer, against golden pictures: the home menu and a
// game in play with its HUD and the score race bar, each on every render driver.
#include <cstdlib>

#include "TXLibrary/menu/TXMainScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "hosts/headless/sim/Bot.h"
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

}  // namespace
}  // namespace tumbleroo::test
