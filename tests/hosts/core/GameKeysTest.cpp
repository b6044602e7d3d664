// The game's keys on every screen, pressed through the one door a host has: each does what its
// button does with a finger, and is stopped by whatever stops a finger.
#include <gtest/gtest.h>

#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TLAlert.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXResultLayer.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "hosts/core/GameKeys.h"
#include "hosts/core/KeyTargets.h"
#include "tests/game/FrameCount.h"
#include "tests/reliability/SessionTest.h"

namespace tumbleroo::test {
namespace {

using core::GameKey;

class GameKeysTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    keys.setListener([this](GameKey key) { heard.push_back(key); });
    openPlainMainScene();
    step(framesFor(1.0));  // the menu bar has slid in
  }
  // A press, then frames until arrived() holds (a second at most).
  bool pressUntil(GameKey key, const std::function<bool()>& arrived) {
    keys.press(key);
    return stepUntil(arrived, framesFor(1.0));
  }
  bool resultShown() { return runningMain() && !nodesBelow<TXResultLayer>(runningMain()).empty(); }

  core::GameKeys keys{host};
  std::vector<GameKey> heard;
};

TEST_F(GameKeysTest, TapAndBackLeadThroughAGameThePauseSceneAndTheResult) {
  // At home Back has nothing to close; Tap is the start button.
  keys.press(GameKey::Back);
  step(framesFor(0.5));
  ASSERT_NE(runningMain(), nullptr);
  EXPECT_FALSE(runningMain()->getIsStartShown());
  ASSERT_TRUE(pressUntil(GameKey::Tap, [] { return runningGame() != nullptr; }));
  StartScene* game = runningGame();

  // In the game Tap swings at the lane, Back pauses; on the pause scene either key resumes.
  ASSERT_TRUE(pressUntil(GameKey::Tap, [&] { return game->getIsTouchLocked(); }));
  ASSERT_TRUE(pressUntil(GameKey::Back, [] { return runningPause() != nullptr; }));
  ASSERT_TRUE(pressUntil(GameKey::Back, [&] { return runningGame() == game; }));
  ASSERT_TRUE(pressUntil(GameKey::Back, [] { return runningPause() != nullptr; }));
  step(framesFor(1.0));
  ASSERT_TRUE(pressUntil(GameKey::Tap, [&] { return runningGame() == game; }));

  // A game left alone ends; on the result panel Tap is retry and Back goes to the menu. The ended
  // game is gone, and its memory may hold the new one, so only "a game runs" tells them apart.
  ASSERT_TRUE(stepUntil([this] { return resultShown(); }, framesFor(10.0)));
  ASSERT_TRUE(pressUntil(GameKey::Tap, [] { return runningGame() != nullptr; }));
  ASSERT_TRUE(stepUntil([this] { return resultShown(); }, framesFor(10.0)));
  ASSERT_TRUE(pressUntil(GameKey::Back, [this] { return !resultShown(); }));
  EXPECT_NE(runningMain(), nullptr);
  EXPECT_EQ(heard.size(), 9u);
}

TEST_F(GameKeysTest, BackClosesWhatItsButtonCloses) {
  struct Case {
    const char* what;
    int opener;
    bool (TXMainScene::*shown)() const;
    bool panel;  // the settings column leaves the home layout, where Tap is the start button
  };
  const Case cases[] = {
      {"settings column", TXMainScene::kTagSettings, &TXMainScene::getIsExpansionShown, false},
      {"help", TXMainScene::kTagHelp, &TXMainScene::getIsHelpShown, true},
      {"friends", TXMainScene::kTagFriends, &TXMainScene::getIsFriendsShown, true},
      {"shop", TXMainScene::kTagShop, &TXMainScene::getIsShopShown, true},
      {"more games", TXMainScene::kTagMoreGames, &TXMainScene::getIsMoreGamesShown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TXMainScene* main = runningMain();
    ASSERT_TRUE(tapUntil(centreOf(menuBarButton(c.opener)), [&] { return (main->*c.shown)(); }));
    step(framesFor(1.0));
    if (c.panel) {
      // Tap starts nothing while a panel is open.
      keys.press(GameKey::Tap);
      step(framesFor(0.5));
      EXPECT_FALSE(main->getIsStartShown());
    }
    ASSERT_TRUE(pressUntil(GameKey::Back, [&] { return !(main->*c.shown)(); }));
    step(framesFor(1.0));
  }
}

TEST_F(GameKeysTest, ADialogTakesTheKeysAndBackIsItsCancel) {
  TLAlert::alert("Account", "title", "message", nullptr, nullptr);
  step(framesFor(0.5));
  eng::Scene* scene = eng::Director::shared()->getRunningScene();
  ASSERT_NE(TLAlert::shownCancelButton(scene), nullptr);
  keys.press(GameKey::Tap);
  step(framesFor(0.5));
  EXPECT_FALSE(runningMain()->getIsStartShown()) << "Tap reached the menu under the dialog";
  ASSERT_TRUE(pressUntil(GameKey::Back, [&] { return TLAlert::shownCancelButton(scene) == nullptr; }));
  EXPECT_FALSE(runningMain()->getIsStartShown());
}

TEST_F(GameKeysTest, WhatBlocksAFingerBlocksTheKeysAndQuitTapsNothing) {
  TXMainScene* main = runningMain();
  ASSERT_TRUE(
      tapUntil(centreOf(menuBarButton(TXMainScene::kTagShop)), [&] { return main->getIsShopShown(); }));
  TXConnector::shared()->purchaseToType(2000);  // the message waits its ten seconds
  keys.press(GameKey::Back);
  step(framesFor(1.0));
  EXPECT_TRUE(main->getIsShopShown());
  ASSERT_NE(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  TXConnector::shared()->purchaseDidComplete();
  ASSERT_TRUE(pressUntil(GameKey::Back, [&] { return !main->getIsShopShown(); }));

  EXPECT_EQ(core::whereKeyTaps(GameKey::Quit, eng::Director::shared()->getRunningScene()), std::nullopt);
  keys.press(GameKey::Quit);
  EXPECT_EQ(heard.back(), GameKey::Quit);
}

TEST(GameKeyNamesTest, EachKeyHasOneName) {
  for (GameKey key : {GameKey::Tap, GameKey::Back, GameKey::Quit}) {
    EXPECT_EQ(core::gameKeyNamed(core::gameKeyName(key)), key);
  }
  EXPECT_EQ(core::gameKeyNamed("space"), std::nullopt);
}

}  // namespace
}  // namespace tumbleroo::test
