#include "tests/hosts/render/GoldenScreenTest.h"

#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GridState.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "hosts/render/ViewMapping.h"
#include "tests/hosts/render/GoldenImage.h"

namespace tumbleroo::test {

void GoldenScreenTest::SetUp() {
  MainSceneTest::SetUp();
  std::string error;
  offscreen_ = render::OffscreenRenderer::create(kWidth, kHeight, driver(), error);
  if (!offscreen_) GTEST_SKIP() << "no " << driver() << " renderer here: " << error;
  renderer_ = std::make_unique<render::DrawListRenderer>(offscreen_->renderer());
  eng::FileUtils::shared()->setSearchPaths({TUMBLEROO_BUILT_ASSET_DIR});
  srand48(7);  // the game's draws do not depend on the tests before this one
  platform = std::make_unique<FakePlatform>();
  platform->personal = 180;
  platform->allTime = 2400;
  platform->setFriends(
      {{"11", "Kiri", "90", "3", true}, {"12", "Moana", "650", "1"}, {"13", "Tama", "320", "2"}});
  log_ = std::make_unique<LogCapture>();
}

void GoldenScreenTest::TearDown() {
  // Every picture a screen asked for was there, but the friends' own pictures, which the
  // panel looks for in the writable directory.
  if (log_) {
    const std::string outside = "cannot load '" + eng::FileUtils::shared()->getWritablePath();
    for (const LogCapture::Line& line : log_->lines()) {
      if (line.message.find("cannot load '") == std::string::npos) continue;
      EXPECT_NE(line.message.find(outside), std::string::npos)
          << "a picture of the pack is missing: " << line.text();
    }
  }
  log_.reset();
  renderer_.reset();
  offscreen_.reset();
  platform.reset();
  MainSceneTest::TearDown();
}

render::Picture GoldenScreenTest::picture() {
  renderer_->render(eng::Director::shared()->getDrawList(),
                    render::ViewMapping::fit(eng::Size(kWidth, kHeight), kWidth, kHeight));
  render::Picture shot{kWidth, kHeight, offscreen_->readPixels()};
  return shot;
}

::testing::AssertionResult GoldenScreenTest::looksLike(const std::string& name) {
  return matchesGolden(picture(), driver(), name);
}

TXMainScene* GoldenScreenTest::openHome() {
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  step(180);
  return main;
}

TXMainScene* GoldenScreenTest::openFromHome(eng::Point button) {
  TXMainScene* main = openHome();
  tapAt(button);
  stepSeconds(1);
  return main;
}

void GoldenScreenTest::startGame(float botOffset) {
  runScene(StartScene::scene());
  headless::SimOptions player;
  player.botOffset = botOffset;
  player.botStamps = true;
  bot_.emplace(player);
  bot_->newGame();
  gameFrame_ = 0;
}

StartScene* GoldenScreenTest::play(long frames) {
  for (long i = 0; i < frames; ++i) {
    StartScene* game = runningGame();
    if (!game || game->getIsGameOver()) return nullptr;
    bot_->plan(game, gameFrame_++, host);
    step(1);
  }
  StartScene* game = runningGame();
  return game && !game->getIsGameOver() ? game : nullptr;
}

bool GoldenScreenTest::playUntil(const std::function<bool(const StartScene*)>& reached, long limit) {
  for (long i = 0; i < limit; ++i) {
    const StartScene* game = play(1);
    if (!game) return false;
    if (reached(game)) return true;
  }
  return false;
}

bool GoldenScreenTest::playPastTheShake() {
  // The shake is a grid effect on the game layer, gone when it ends.
  return playUntil([](const StartScene* game) { return !game->grid() || !game->grid()->active; }, 600);
}

StartScene* GoldenScreenTest::runningGame() {
  eng::Scene* running = eng::Director::shared()->getRunningScene();
  const auto games = running ? nodesOfType<StartScene>(running) : std::vector<StartScene*>{};
  return games.empty() ? nullptr : games.front();
}

}  // namespace tumbleroo::test
