// The main scene through real frames and taps: the three modes, the layouts each button leads
// to, the settings column and its toggles, the back button and the banner's timing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TXLibrary/menu/TXFriendsLayer.h"
#include "TXLibrary/menu/TXHelpLayer.h"
#include "TXLibrary/menu/TXMainBackground.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXMainScoreBoardBar.h"
#include "TXLibrary/menu/TXMoreGamesLayer.h"
#include "TXLibrary/menu/TXOpenFeintBadge.h"
#include "TXLibrary/menu/TXResultLayer.h"
#include "TXLibrary/menu/TXShopLayer.h"
#include "TXLibrary/menu/TXSpriteFX.h"
#include "TXLibrary/menu/TXSpriteMusic.h"
#include "TXLibrary/menu/TXSpriteToggle.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/base/Ref.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/scene/Layer.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/menu/MainSceneTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::Point;
using Calls = std::vector<std::string>;

// One frame in seconds, used to turn a frame number into a time and as the tolerance when a start
// falls between two frames.
constexpr float kFrame = 1.0f / 60;

class TXMainSceneTest : public MainSceneTest {
 protected:
  // The launch picture of the intro, or none.
  static eng::Sprite* introPicture(TXMainScene* main) {
    for (const auto& child : main->getChildren()) {
      // The picture is recognised by its z order, the largest 32-bit int, which puts it above its
      // siblings. A node there that is not a sprite also gives null.
      if (child->getZOrder() == 2147483647) return dynamic_cast<eng::Sprite*>(child.get());
    }
    return nullptr;
  }
  // The order runs from the lowest button up: 0 effects, 1 music, 2 Twitter, 3 Facebook.
  static eng::Node* expansionItem(TXMainScene* main, int order) {
    return main->getExpansionMenu()->getChildren().at(order).get();
  }
  static eng::Node* backItem(TXMainScene* main) { return main->getBackMenu()->getChildren().at(0).get(); }
  // Finds a bar button by tag, searching each menu in the bar. Tests need this once the bar has
  // moved, because the fixed tap points match its home position; in the friends and shop layouts
  // the bar's layer is at y 192 instead of 40.
  static eng::Node* barItem(TXMainScene* main, int tag) {
    for (eng::Menu* menu : nodesOfType<eng::Menu>(main->getMenuBarLayer())) {
      if (eng::Node* item = menu->getChildByTag(tag)) return item;
    }
    return nullptr;
  }
  // Opens the settings column and waits until its last button has arrived.
  void openSettingsColumn() {
    tapAt(kSettingsButton);
    stepSeconds(1);
  }
  // Counts since the last clear of the sound record, so a test either clears first or compares
  // with an earlier count.
  int effectsPlayed() const {
    int count = 0;
    for (const auto& call : sound->calls()) count += call.op == "playEffect";
    return count;
  }
  // The overlay that the friends layout turns grey, not the background's own pulsing layer.
  static eng::LayerColor* veil(TXMainScene* main) { return main->getBackground()->getOverlay(); }
  // The layout name is printed on failure, since several tests check more than one pose.
  static void expectTitlePose(TXMainScene* main, Point position, float scale, const char* layout) {
    EXPECT_NEAR(main->getTitleLayer()->getPositionX(), position.x, 0.01f) << layout;
    EXPECT_NEAR(main->getTitleLayer()->getPositionY(), position.y, 0.01f) << layout;
    EXPECT_NEAR(main->getTitleLayer()->getScale(), scale, 0.001f) << layout;
  }
};

TEST_F(TXMainSceneTest, StartUpFadesTheIntroAndShowsTheBannerOneSecondLater) {
  TXMainScene* main = openMainScene(TXMainScene::kModeIntro);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->getMode(), TXMainScene::kModeIntro);
  EXPECT_EQ(main->getMenuLayer()->getPosition(), Point(0, 40));
  eng::Sprite* intro = introPicture(main);
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->getPosition(), Point(240, 160));
  EXPECT_EQ(intro->getRotation(), -90);
  EXPECT_NE(sound->currentMusic().find("music_main"), std::string::npos) << "no main-menu music on entering";

  // Opening the scene has already used one frame, so 11 more make 12, or 0.2 s. The fade takes 0.4
  // s, so opacity is then about half of 255.
  step(11);  // 0.2 s
  EXPECT_NEAR(intro->getOpacity(), 127, 2);
  step(12);  // 0.4 s
  EXPECT_EQ(intro->getOpacity(), 0);
  EXPECT_EQ(intro->getParent(), main) << "the launch picture stays, transparent";

  // Brings the count to 1 + 11 + 12 + 35 = 59 frames. The banner call must be absent here and
  // present one frame later, which pins the delay to 1.0 s.
  step(35);  // 59 frames
  EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{});
  step(1);  // 1.0 s
  EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(false)"});
  EXPECT_EQ(main->getMenuLayer()->getPosition(), Point(0, 40)) << "the menu bar rests at y 40";
}

TEST_F(TXMainSceneTest, ResultModeLaysThePanelOverTheSceneAndShowsTheBannerAtOnce) {
  TXMainScene* main = openMainScene(TXMainScene::kModeResult, resultOf("1200", "0"));
  ASSERT_NE(main, nullptr);
  const auto panels = nodesOfType<TXResultLayer>(main);
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0]->getParent(), main);
  EXPECT_EQ(panels[0]->getZOrder(), TXMainScene::kTopZ);
  EXPECT_EQ(introPicture(main), nullptr);
  // No frame is stepped after opening, so this call cannot come from a delayed timer like the one
  // in intro mode.
  EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(false)"});
}

TEST_F(TXMainSceneTest, OtherModesShowNeitherIntroNorResultAndLeaveTheBannerAlone) {
  // 5 and -1 stand for mode numbers without a meaning of their own; they must act like the plain
  // mode.
  for (int mode : {TXMainScene::kModePlain, 5, -1}) {
    TXMainScene* main = openMainScene(mode);
    ASSERT_NE(main, nullptr) << mode;
    clearPlatformCalls();  // the scene this one replaced hid the banner on leaving
    // Twice the intro's one-second delay, so a banner timer started by mistake would have fired by
    // now.
    stepSeconds(2);
    EXPECT_EQ(introPicture(main), nullptr) << mode;
    EXPECT_TRUE(nodesOfType<TXResultLayer>(main).empty()) << mode;
    EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{}) << mode;
    EXPECT_EQ(main->getMenuLayer()->getPosition(), Point(0, 40)) << mode;
  }
}

TEST_F(TXMainSceneTest, HelpWithTheSettingsColumnOpenSlidesItOutStepByStep) {
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  openSettingsColumn();
  ASSERT_TRUE(main->getIsExpansionShown());
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(expansionItem(main, i)->getPositionX(), 70, 0.01f) << i;
    // The buttons stand 35 apart from y 120 upwards: 120, 155, 190 and 225.
    EXPECT_EQ(expansionItem(main, i)->getPositionY(), 120 + 35 * i) << i;
  }

  // Opening the column may have played effects already, so the click is measured as a difference.
  const int effectsBefore = effectsPlayed();
  tapAt(kHelpButton);
  EXPECT_FALSE(main->getIsExpansionShown());
  EXPECT_TRUE(main->getIsHelpShown());
  EXPECT_EQ(effectsPlayed(), effectsBefore + 1) << "the help button clicks";
  ASSERT_NE(main->getHelpLayer(), nullptr);
  EXPECT_EQ(main->getHelpLayer()->getParent(), main);

  // The frame (counting the tap's) in which each button starts to move out.
  int firstMoved[4] = {0, 0, 0, 0};
  // Frame 1 has already passed inside the tap, so stepping begins with frame 2. Forty frames,
  // about 0.67 s, are enough for the last button to leave.
  for (int frame = 1; frame <= 40; ++frame) {
    if (frame > 1) step(1);
    for (int i = 0; i < 4; ++i) {
      // Keeps the first frame in which a button is left of its rest position; the 0.01 margin
      // ignores rounding noise.
      if (!firstMoved[i] && expansionItem(main, i)->getPositionX() < 70 - 0.01f) firstMoved[i] = frame;
    }
    // Frame 18 is 0.3 s. The back button is then 7 points beyond its final x of 34 and takes until
    // frame 24, 0.4 s, to come back.
    if (frame == 18) {
      EXPECT_NEAR(main->getMenuLayer()->getPositionY(), -95, 0.01f) << "menu gone after 0.3 s";
      EXPECT_NEAR(main->getBackMenu()->getPositionX(), 41, 0.01f) << "back button overshoots";
    }
    if (frame == 24) {
      EXPECT_NEAR(main->getBackMenu()->getPositionX(), 34, 0.01f) << "back button settles";
    }
  }
  for (int i = 0; i < 4; ++i) {
    // Each button starts 0.06 s after the one below it. Button 0 is due at 0.06 s, or 3.6 frames,
    // and button 3 at 0.24 s, or 14.4 frames. Movement shows on whole frames, so one frame of
    // difference is allowed.
    EXPECT_NEAR(firstMoved[i] * kFrame, 0.06f * static_cast<float>(i + 1), kFrame + 1e-4f) << "button " << i;
    EXPECT_NEAR(expansionItem(main, i)->getPositionX(), -35, 0.01f) << "button " << i;
  }
  expectTitlePose(main, {240, 170}, 0.33f, "help");
}

struct PageCase {
  const char* name;
  Point button;
  // Clicks expected from one tap on this page's button. The test also uses it to tell the two
  // cases apart: 1 is help, 0 is more games.
  int effectsPerTap;
  Point titlePosition;
  float titleScale;
};

TEST_F(TXMainSceneTest, HelpAndMoreGamesSendTheMenuAwayAndTheBackButtonBringsItHome) {
  const PageCase cases[] = {
      {"help", kHelpButton, 1, {240, 170}, 0.33f},
      {"more games", kMoreGamesButton, 0, {-95, 110}, 0.33f},
  };
  for (const PageCase& c : cases) {
    // Each case gets a fresh scene. The records are cleared after it opens, since replacing the
    // previous scene makes the banner calls of its own.
    TXMainScene* main = openMainScene(TXMainScene::kModePlain);
    clearPlatformCalls();
    sound->clear();
    tapAt(c.button);
    const bool isHelp = c.effectsPerTap == 1;
    EXPECT_EQ(main->getIsHelpShown(), isHelp) << c.name;
    EXPECT_EQ(main->getIsMoreGamesShown(), !isHelp) << c.name;
    EXPECT_NE(isHelp ? static_cast<eng::Node*>(main->getHelpLayer()) : main->getMoreGamesLayer(), nullptr)
        << c.name;
    // Opening either page hides the banner in the frame of the tap, whereas closing brings it back
    // after a delay.
    EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(true)"}) << c.name;
    stepSeconds(0.5f);
    EXPECT_NEAR(main->getMenuLayer()->getPositionY(), -95, 0.01f) << c.name;
    EXPECT_NEAR(main->getBackMenu()->getPositionX(), 34, 0.01f) << c.name;
    expectTitlePose(main, c.titlePosition, c.titleScale, c.name);

    clearPlatformCalls();
    tapNode(backItem(main));
    EXPECT_FALSE(main->getIsHelpShown()) << c.name;
    EXPECT_FALSE(main->getIsMoreGamesShown()) << c.name;
    // One click for opening and one for going back on the help page, and none for either on more
    // games.
    EXPECT_EQ(effectsPlayed(), 2 * c.effectsPerTap) << c.name;
    // With the tap's own frame this makes 17 frames, one short of 0.3 s. The two frames below go
    // past that mark, so the banner has to return between them.
    step(16);  // 0.283 s since the tap
    EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{}) << c.name << ": the banner returns after 0.3 s";
    step(2);
    EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(false)"}) << c.name;
    stepSeconds(0.5f);
    EXPECT_NEAR(main->getMenuLayer()->getPositionY(), 40, 0.01f) << c.name;
    EXPECT_NEAR(main->getBackMenu()->getPositionX(), -40, 0.01f) << c.name;
    expectTitlePose(main, main->getTitleHomePosition(), 0.8f, c.name);
    // The layers must be gone from the tree, not just out of sight; otherwise each visit would
    // leave another panel behind.
    EXPECT_TRUE(nodesOfType<TXHelpLayer>(main).empty() && nodesOfType<TXMoreGamesLayer>(main).empty())
        << c.name << ": the panel did not close";
  }
}

TEST_F(TXMainSceneTest, BackWithNothingOpenDoesNothing) {
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  tapAt(kHelpButton);
  stepSeconds(0.5f);
  tapNode(backItem(main));
  // Few enough frames that the button can still be hit; the assertion below guards this, because a
  // tap off the screen would prove nothing.
  step(2);
  // The button is still on screen on its way out: a second tap finds nothing open.
  ASSERT_GT(centreOf(backItem(main)).x, 0);
  clearPlatformCalls();
  const int effects = effectsPlayed();
  tapNode(backItem(main));
  stepSeconds(1);
  EXPECT_FALSE(main->getIsHelpShown());
  EXPECT_FALSE(main->getIsMoreGamesShown());
  EXPECT_TRUE(nodesOfType<TXHelpLayer>(main).empty());
  EXPECT_EQ(effectsPlayed(), effects);
  // The first back's banner timer was still waiting when the record was cleared, so its one call
  // shows up here. A second call would mean that the second tap had started the closing again.
  EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(false)"})
      << "only the first back's banner";
  EXPECT_NEAR(main->getMenuLayer()->getPositionY(), 40, 0.01f);
}

TEST_F(TXMainSceneTest, FriendsTwiceReturnsToTheHomeLayout) {
  // Best scores, so that the badge has its card to show.
  standIn::setPersonalHighScore(1200);
  standIn::setAllTimeHighScore(2000);
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  stepSeconds(0.5f);
  const float barShownX = TXMainScoreBoardBar::kShownX;
  EXPECT_EQ(main->getScoreBoardBar()->getBarLayer()->getPositionX(), barShownX)
      << "the bar is in on entering";
  EXPECT_NE(main->getOpenFeintBadge()->getScoreBackground(), nullptr);

  clearPlatformCalls();
  // The bar is still at home here, so the fixed point works. After the friends layout lifts it,
  // the second tap has to look the button up by tag.
  tapAt(kFriendsButton);
  EXPECT_TRUE(main->getIsFriendsShown());
  ASSERT_NE(main->getFriendsLayer(), nullptr);
  EXPECT_EQ(main->getFriendsLayer()->getParent(), main);
  EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(true)"});
  // Read right after the tap: the grey is set at once and does not fade in.
  EXPECT_EQ(veil(main)->getOpacity(), 100);
  EXPECT_EQ(veil(main)->getColor(), (eng::Color3B{100, 100, 100}));
  stepSeconds(0.5f);
  EXPECT_NEAR(main->getMenuLayer()->getPositionY(), 192, 0.01f);
  expectTitlePose(main, {255, 55}, 0.3f, "friends");
  EXPECT_EQ(main->getScoreBoardBar()->getBarLayer()->getPositionX(), TXMainScoreBoardBar::kHiddenX);
  EXPECT_EQ(main->getOpenFeintBadge()->getScoreBackground(), nullptr) << "the badge hides with the banner";

  clearPlatformCalls();
  tapNode(barItem(main, TXMainScene::kTagFriends));
  EXPECT_FALSE(main->getIsFriendsShown());
  // Unlike the back button, which waits 0.3 s, the second friends tap shows the banner in the
  // frame of the tap.
  EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(false)"})
      << "the banner returns at once";
  EXPECT_NE(main->getOpenFeintBadge()->getScoreBackground(), nullptr) << "the badge returns with the banner";
  EXPECT_EQ(veil(main)->getOpacity(), 0);
  // Long enough for the bar, the title and the score bar to slide home and for the closing panel
  // to remove itself.
  stepSeconds(1);
  EXPECT_NEAR(main->getMenuLayer()->getPositionY(), 40, 0.01f);
  expectTitlePose(main, main->getTitleHomePosition(), 0.8f, "home");
  EXPECT_EQ(main->getScoreBoardBar()->getBarLayer()->getPositionX(), barShownX);
  EXPECT_TRUE(nodesOfType<TXFriendsLayer>(main).empty());
}

TEST_F(TXMainSceneTest, ShopAndFriendsTakeEachOthersPlaceAndHelpClearsTheVeil) {
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  tapAt(kShopButton);
  ASSERT_TRUE(main->getIsShopShown()) << "the shop button opens the shop";
  ASSERT_NE(main->getShopLayer(), nullptr);
  EXPECT_EQ(main->getShopLayer()->getZOrder(), 2);
  stepSeconds(0.5f);
  EXPECT_NEAR(main->getMenuLayer()->getPositionY(), 192, 0.01f);
  expectTitlePose(main, {255, 160}, 0.3f, "shop");

  tapNode(barItem(main, TXMainScene::kTagFriends));
  // The two panels exclude each other: opening friends closes the shop in the same tap, while the
  // menu bar stays at the raised position they share.
  EXPECT_FALSE(main->getIsShopShown());
  EXPECT_TRUE(main->getIsFriendsShown());
  EXPECT_EQ(veil(main)->getOpacity(), 100);
  stepSeconds(0.5f);
  EXPECT_NEAR(main->getMenuLayer()->getPositionY(), 192, 0.01f);
  expectTitlePose(main, {255, 55}, 0.3f, "friends after shop");

  tapNode(barItem(main, TXMainScene::kTagHelp));
  EXPECT_FALSE(main->getIsFriendsShown());
  EXPECT_TRUE(main->getIsHelpShown());
  // Help has no grey behind it, so leaving friends this way must clear the overlay just as closing
  // friends does.
  EXPECT_EQ(veil(main)->getOpacity(), 0) << "the grey veil clears";
  stepSeconds(0.6f);
  EXPECT_NEAR(main->getMenuLayer()->getPositionY(), -95, 0.01f);
  expectTitlePose(main, {240, 170}, 0.33f, "help after friends");
  // Both panels were closed by opening another page and not by their own button, a path on which a
  // leftover panel is easily missed.
  EXPECT_TRUE(nodesOfType<TXShopLayer>(main).empty()) << "the shop panel did not close";
  EXPECT_TRUE(nodesOfType<TXFriendsLayer>(main).empty()) << "the friends panel did not close";
}

TEST_F(TXMainSceneTest, StartTwiceFlipsTheLayoutBackYetTheGameStarts) {
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  stepSeconds(1);
  clearPlatformCalls();
  tapAt(kStartButton);  // frame 1 of the 0.4 s
  EXPECT_TRUE(main->getIsStartShown());
  EXPECT_EQ(platformCalls("setAdViewHidden"), Calls{"setAdViewHidden(true)"});
  // Leaves the bar within reach while it slides down, well before the 0.4 s are over.
  step(5);
  tapNode(barItem(main, TXMainScene::kTagStart));  // frame 7, the bar on its way down
  EXPECT_FALSE(main->getIsStartShown());
  EXPECT_EQ(platformCalls("setAdViewHidden"), (Calls{"setAdViewHidden(true)", "setAdViewHidden(false)"}));
  // Frame 23 is the last one before the 0.4 s of the first tap are up, so the main scene must
  // still be running.
  step(16);  // frame 23
  ASSERT_EQ(runningMain(), main);
  EXPECT_GT(main->getMenuLayer()->getPositionY(), 0) << "the menu heads home";
  // The second tap restores the title layer's pose, but not the scale of the picture in it, so the
  // two are checked separately.
  EXPECT_LT(main->getGameNameSprite()->getScale(), 0.5f) << "the title picture stays shrunk";
  expectTitlePose(main, main->getTitleHomePosition(), 0.8f, "start");
  // The second tap flips the layout without cancelling the timer. The game therefore opens 0.4 s
  // after the first tap, not after the second.
  step(2);  // frame 25: the timer of the first tap fired at 0.4 s
  EXPECT_TRUE(gameIsRunning());
  // Compares the last call alone, because the two taps have already recorded a hide and a show.
  EXPECT_EQ(platformCalls("setAdViewHidden").back(), "setAdViewHidden(true)") << "leaving hides the banner";
}

TEST_F(TXMainSceneTest, StartOpensTheGameFourTenthsOfASecondLater) {
  TXMainScene* main = openMainScene(TXMainScene::kModeIntro);
  // The reference keeps the background alive after the game has replaced the main scene, so its
  // emitter can still be asked.
  const eng::Ref<TXMainBackground> background = main->getBackground();
  step(59);  // where the replay tool taps
  tapAt(kStartButton);
  EXPECT_TRUE(main->getIsStartShown());
  step(22);  // frame 23
  ASSERT_EQ(runningMain(), main);
  EXPECT_FALSE(gameIsRunning());
  // The particles run on through the wait and stop with the change of scene, not with the tap.
  EXPECT_TRUE(background->getEmitter()->isActive());
  step(2);
  EXPECT_TRUE(gameIsRunning());
  EXPECT_FALSE(background->getEmitter()->isActive()) << "the particles stop as the game comes";
}

struct ToggleCase {
  const char* name;
  int order;  // in the settings column
  // The database type under which the toggle's state is stored.
  int setting;
  bool isMusic;
};

TEST_F(TXMainSceneTest, MusicAndEffectsTogglesFlipTheirSettingsAtOnce) {
  const ToggleCase cases[] = {{"effects", 0, TXDBManager::kTypeSoundEffects, false},
                              {"music", 1, TXDBManager::kTypeMusic, true}};
  for (const ToggleCase& c : cases) {
    TXMainScene* main = openMainScene(TXMainScene::kModePlain);
    openSettingsColumn();
    // The two buttons have different types; the casts give both branches the common base that the
    // conditional expression needs.
    auto* toggle = c.isMusic ? static_cast<TXSpriteToggle*>(main->getMusicButton())
                             : static_cast<TXSpriteToggle*>(main->getFxButton());
    ASSERT_NE(toggle, nullptr) << c.name;
    // Two rounds cover both directions, whichever state the setting starts in, and leave it as it
    // was found.
    for (int round = 0; round < 2; ++round) {
      const bool before = TXDBManager::shared()->getSettingBoolForType(c.setting);
      sound->clear();
      LogCapture log;
      tapNode(expansionItem(main, c.order));
      const bool now = TXDBManager::shared()->getSettingBoolForType(c.setting);
      EXPECT_EQ(now, !before) << c.name << " round " << round;
      // The block mark exists while the setting is off, so a missing mark must go with a setting
      // that is on.
      EXPECT_EQ(toggle->getBlockSprite() == nullptr, now) << c.name << ": the mark shows while off";
      // Drops the manager held in memory, so the next read has to come from storage. Without it
      // the check below would just repeat the value read above.
      TXDBManager::purgeForTesting();
      EXPECT_EQ(TXDBManager::shared()->getSettingBoolForType(c.setting), now) << c.name << ": not stored";
      if (c.isMusic) {
        // The main-menu music must be playing exactly when the setting is on: switching off stops
        // it and switching on starts it again.
        EXPECT_EQ(sound->currentMusic().find("music_main") != std::string::npos, now) << c.name;
      } else {
        EXPECT_TRUE(log.contains("onFX")) << log.dump();
        // No sound call at all is allowed here, so this toggle makes no click either.
        EXPECT_TRUE(sound->calls().empty()) << c.name << ": the effects toggle touched the music";
      }
    }
  }
}

struct SocialCase {
  const char* name;
  int order;
  const char* logLine;
  const char* platformCall;
};

TEST_F(TXMainSceneTest, FacebookAndTwitterButtonsOfTheColumnStartTheLogIn) {
  const SocialCase cases[] = {{"twitter", 2, "onTwitter", "loginOutTwitter(true)"},
                              {"facebook", 3, "onFacebook", "loginOutFacebook(true)"}};
  for (const SocialCase& c : cases) {
    TXMainScene* main = openMainScene(TXMainScene::kModePlain);
    openSettingsColumn();
    clearPlatformCalls();
    LogCapture log;
    tapNode(expansionItem(main, c.order));
    EXPECT_TRUE(log.contains(c.logLine)) << log.dump();
    // The shorter name matches the calls of both services, so a button that also reached the other
    // one would fail here.
    EXPECT_EQ(platformCalls("loginOut"), Calls{c.platformCall}) << c.name;
  }
}

TEST_F(TXMainSceneTest, SettingsTappedTwiceQuicklyEndsWithTheColumnOut) {
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  tapAt(kSettingsButton);
  // With the tap's frame this is 0.1 s, while the column is still arriving. The second tap must
  // overrule the moves that are still under way or waiting.
  step(5);
  tapAt(kSettingsButton);
  EXPECT_FALSE(main->getIsExpansionShown());
  // Waits well past both slides, so a late move in would show as a button that is not at its
  // hidden x of -35.
  stepSeconds(1.5f);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(expansionItem(main, i)->getPositionX(), -35, 0.01f) << "button " << i;
}

}  // namespace
}  // namespace tumbleroo::test
