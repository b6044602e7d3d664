/*
 * Drives the app from outside: it finds the running screen by the type of the scene's children,
 * taps the centre of a node and runs frames until a condition holds. The start, pause and press
 * helpers report failure as a bool; the longer walks assert on it and stop at the first step that
 * fails. Such an assert leaves only the walk itself, so a caller that goes on afterwards has to
 * check HasFatalFailure().
 */
#include "tests/reliability/SessionTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "TXLibrary/menu/TXMainScene.h"
#include "engine/graphics/TextNode.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXPauseScene.h"
#include "tests/game/FrameCount.h"

namespace tumbleroo::test {
namespace {

// Where the menu bar's start button rests in the home layout, and where a swing is tapped.
constexpr eng::Point kStartButton{97, 75};
constexpr eng::Point kSwing{400, 160};

template <class T>
T* runningOfKind() {
  const eng::Scene* scene = eng::Director::shared()->getRunningScene();
  if (!scene) return nullptr;
  // Only direct children count, so the main node has to sit right under the scene; children of
  // other kinds are skipped.
  for (const auto& child : scene->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
  }
  return nullptr;
}

}  // namespace

eng::Point centreOf(const eng::Node* node) {
  // The local centre goes through the node's current transform: a 40 × 20 box gives the local
  // point (20, 10), which then moves with the node and its parents.
  const eng::Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::vector<std::string> textsBelow(const eng::Node* root) {
  std::vector<std::string> texts;
  for (const eng::Node* node : nodesBelow<eng::Node>(root)) {
    if (const auto* text = dynamic_cast<const eng::TextNode*>(node)) texts.push_back(text->getString());
  }
  return texts;
}

StartScene* SessionTest::runningGame() {
  return runningOfKind<StartScene>();
}
TXMainScene* SessionTest::runningMain() {
  return runningOfKind<TXMainScene>();
}
TXPauseScene* SessionTest::runningPause() {
  return runningOfKind<TXPauseScene>();
}

void SessionTest::SetUp() {
  EngineTest::SetUp();
  // The more-games request fails at once, the same way every time, unless a test serves it.
  setenv("TUMBLEROO_MOREGAMES_URL", "file:///nonexistent", 1);
}

void SessionTest::TearDown() {
  EngineTest::TearDown();
  unsetenv("TUMBLEROO_MOREGAMES_URL");
}

void SessionTest::openPlainMainScene() {
  eng::Scene* scene = TXMainScene::sceneWithMode(TXMainScene::kModePlain, nullptr);
  // With a scene already running, the new one has to replace it. Either way one frame runs, so the
  // switch is done on return.
  if (eng::Director::shared()->getRunningScene()) {
    eng::Director::shared()->replaceScene(scene);
    step(1);
  } else {
    runScene(scene);
  }
}

// Checks before each frame and once more after the last, so 60 frames mean up to 61 checks, and a
// condition that already holds costs no frame.
bool SessionTest::stepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    step(1);
  }
  return done();
}

bool SessionTest::tapUntil(eng::Point where, const std::function<bool()>& arrived) {
  // The tap arrives with the next frame, so `arrived` must not hold yet: if it did, this would
  // return true with no frame run.
  host.tap(where);
  return stepUntil(arrived, framesFor(1.0));
}

bool SessionTest::startGame() {
  return tapUntil(kStartButton, [] { return runningGame() != nullptr; });
}

bool SessionTest::pauseGame() {
  StartScene* game = runningGame();
  return game &&
         tapUntil(centreOf(game->getScoreBar()->getPauseButton()), [] { return runningPause() != nullptr; });
}

bool SessionTest::pressPauseButton(int tag, const std::function<bool()>& arrived) {
  step(framesFor(1.0));
  // Looked up after the wait; a missing pause scene or an unknown tag gives false without a tap.
  TXPauseScene* pause = runningPause();
  const eng::Node* button = pause ? pause->getButtonMenu()->getChildByTag(tag) : nullptr;
  return button && tapUntil(centreOf(button), arrived);
}

void SessionTest::walkThroughThePauseScene() {
  step(framesFor(1.0));
  ASSERT_TRUE(startGame()) << "start";
  // Kept to tell the two ways back apart: resume must return this same game, retry a different
  // one.
  StartScene* first = runningGame();
  step(framesFor(1.0));
  ASSERT_TRUE(pauseGame()) << "first pause";
  ASSERT_TRUE(pressPauseButton(TXPauseScene::kTagResume, [&] { return runningGame() == first; })) << "resume";
  // This game has already run a second, so 0.3 s more keeps its total near 1.3 s, below what an
  // untapped game lasts.
  step(framesFor(0.3));
  ASSERT_TRUE(pauseGame()) << "second pause";
  ASSERT_TRUE(pressPauseButton(TXPauseScene::kTagRetry, [&] {
    return runningGame() && runningGame() != first;
  })) << "retry";
  step(framesFor(1.0));
  ASSERT_TRUE(pauseGame()) << "third pause";
  ASSERT_TRUE(pressPauseButton(TXPauseScene::kTagMenu, [] { return runningMain() != nullptr; })) << "menu";
  EXPECT_EQ(runningMain()->getMode(), TXMainScene::kModePlain);
}

eng::Node* SessionTest::menuBarButton(int tag) {
  for (eng::Menu* menu : nodesBelow<eng::Menu>(runningMain()->getMenuBarLayer())) {
    if (eng::Node* item = menu->getChildByTag(tag)) return item;
  }
  return nullptr;
}

eng::Node* SessionTest::backButton() {
  return runningMain()->getBackMenu()->getChildren().at(0).get();
}

void SessionTest::openAndCloseEveryPanel() {
  struct Panel {
    int tag;
    bool (TXMainScene::*shown)() const;
    bool closedByBack;  // else by its own bar button again
  };
  const Panel panels[] = {{TXMainScene::kTagHelp, &TXMainScene::getIsHelpShown, true},
                          {TXMainScene::kTagFriends, &TXMainScene::getIsFriendsShown, false},
                          {TXMainScene::kTagShop, &TXMainScene::getIsShopShown, false},
                          {TXMainScene::kTagMoreGames, &TXMainScene::getIsMoreGamesShown, true}};
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.tag);
    ASSERT_NE(runningMain(), nullptr);
    step(framesFor(1.0));
    const eng::Node* open = menuBarButton(panel.tag);
    ASSERT_NE(open, nullptr);
    host.tap(centreOf(open));
    step(framesFor(1.0));
    ASSERT_TRUE((runningMain()->*panel.shown)()) << "did not open";
    // Looked up again once the panel is open, so the tap lands where the button is by then.
    const eng::Node* close = panel.closedByBack ? backButton() : menuBarButton(panel.tag);
    ASSERT_NE(close, nullptr);
    host.tap(centreOf(close));
    step(framesFor(1.0));
    ASSERT_FALSE((runningMain()->*panel.shown)()) << "did not close";
  }
}

void SessionTest::playOneGameToItsResult() {
  step(framesFor(1.0));
  ASSERT_TRUE(startGame()) << "start";
  // A swing every 40 frames: some hit, some miss, and a target slips by before long.
  const bool over = stepUntil(
      [&] {
        // stepUntil asks before each frame, so the condition also does the tapping, at frames 40,
        // 80, 120 and so on of the host's count.
        if (host.framesRun() % 40 == 0) host.tap(kSwing);
        return runningMain() != nullptr;
      },
      framesFor(600.0));
  ASSERT_TRUE(over) << "the game never ended";
  EXPECT_EQ(runningMain()->getMode(), TXMainScene::kModeResult);
  step(framesFor(2.0));
}

}  // namespace tumbleroo::test
