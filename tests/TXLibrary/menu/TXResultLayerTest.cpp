// The result panel over a main scene in result mode, through real frames and taps: the count-up,
// the personal-best stamp and its seed, the shake, the five buttons and the share dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "TXLibrary/menu/StampSeedClock.h"
#include "TXLibrary/menu/StudioPageLink.h"
#include "TXLibrary/menu/TXResultLayer.h"
#include "TXLibrary/menu/TXShopLayer.h"
#include "engine/base/Ref.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/scene/Director.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/menu/MainSceneTest.h"

namespace tumbleroo::test {
namespace {

using eng::Point;
using Calls = std::vector<std::string>;

// Length of one simulated frame, used to turn the frame numbers counted by the tests into seconds.
constexpr float kFrame = 1.0f / 60;
// The panel's buttons (the fixture's k...Button are the menu bar's, beneath the panel).
constexpr Point kPanelMain{134, 92};
constexpr Point kPanelShop{240, 92};
constexpr Point kPanelRetry{346, 92};
constexpr Point kPanelFacebook{370, 50};
constexpr Point kPanelTwitter{407, 50};

// fixedClock() takes no arguments, so the time it is to report is passed through this global.
// Tests set it before opening a panel, because the stamp is seeded while the panel is built.
std::time_t g_fixedSeconds = 0;
std::time_t fixedClock() {
  return g_fixedSeconds;
}

class TXResultLayerTest : public MainSceneTest {
 protected:
  // Opens a main scene in result mode and returns its panel.
  TXResultLayer* openResult(const std::string& score, const std::string& personal,
                            const std::string& allTime = "0") {
    // Kept in the member because later checks look inside this scene for panels. If it could not
    // be opened, the list below is empty and the caller gets null.
    main = openMainScene(TXMainScene::kModeResult, resultOf(score, personal, allTime));
    const auto panels = main ? nodesOfType<TXResultLayer>(main) : std::vector<TXResultLayer*>{};
    return panels.empty() ? nullptr : panels.front();
  }
  // Includes the numbers that are still transparent, since all of them are created together with
  // the panel.
  static std::vector<eng::LabelBMFont*> scoreLabels(TXResultLayer* panel) {
    return nodesOfType<eng::LabelBMFont>(panel->getPanelLayer());
  }
  // The stamp is recognised by its z-order alone. Null means that the panel has none, as is the
  // case without a personal best.
  static eng::Sprite* stampOf(TXResultLayer* panel) {
    for (const auto& child : panel->getPanelLayer()->getChildren()) {
      if (child->getZOrder() == TXResultLayer::kStampZ) return dynamic_cast<eng::Sprite*>(child.get());
    }
    return nullptr;
  }
  // The running scene's label of the share dialog with this text, or none.
  static eng::LabelTTF* dialogLine(const std::string& text) {
    // Searches the whole running scene instead of the panel, so it does not matter which node the
    // dialog hangs from.
    for (eng::LabelTTF* label : nodesOfType<eng::LabelTTF>(eng::Director::shared()->getRunningScene())) {
      if (label->getString() == text) return label;
    }
    return nullptr;
  }
  // Presses the share dialog's Send button once it has popped open.
  void pressSend() {
    // The dialog needs this time to pop open before its button can be tapped.
    stepSeconds(0.4f);
    for (eng::MenuItemLabel* item :
         nodesOfType<eng::MenuItemLabel>(eng::Director::shared()->getRunningScene())) {
      if (item->getString() == "Send") {
        tapNode(item);
        return;
      }
    }
    // Records the failure without leaving the test, whose later checks then show what was not
    // sent.
    ADD_FAILURE() << "no Send button";
  }

  // The scene opened last. Tests that call openResult() in a loop replace it each time, so nodes
  // of an earlier scene should not be used after the next call.
  TXMainScene* main = nullptr;
};

struct CountUpCase {
  const char* score;
  std::vector<std::string> texts;
};

TEST_F(TXResultLayerTest, ScoreCountsUpInEighteenStepsAndTheTrueScoreStays) {
  // Number i of the 18, counted from 0, is the score divided by 18 - i in whole numbers: 1000 / 18
  // gives 55, 1000 / 17 gives 58, and the last is 1000 / 1. With a score of 5 the first 13
  // divisors, 18 down to 6, give 0, then 5 to 1 give 1, 1, 1, 2, 5.
  const CountUpCase cases[] = {
      {"0", std::vector<std::string>(18, "0")},
      {"5", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1", "1", "2", "5"}},
      {"1000",
       {"55", "58", "62", "66", "71", "76", "83", "90", "100", "111", "125", "142", "166", "200", "250",
        "333", "500", "1000"}},
  };
  for (const CountUpCase& c : cases) {
    TXResultLayer* panel = openResult(c.score, "0");
    ASSERT_NE(panel, nullptr) << c.score;
    std::vector<std::string> texts;
    for (eng::LabelBMFont* label : scoreLabels(panel)) {
      texts.push_back(label->getString());
      EXPECT_EQ(label->getPosition(), Point(240, 320 / 1.85f)) << c.score;
      EXPECT_EQ(label->getZOrder(), TXResultLayer::kLabelZ) << c.score;
    }
    EXPECT_EQ(texts, c.texts) << "score " << c.score;

    stepSeconds(1.5f);
    // The last number appears after 17 × 0.05 = 0.85 s, so 1.5 s leaves time for the other 17 to
    // fade and be removed. Only the true score may remain, opaque and at its final scale.
    const auto left = scoreLabels(panel);
    ASSERT_EQ(left.size(), 1u) << c.score << ": the flashes should have gone";
    EXPECT_EQ(left[0]->getString(), c.score);
    EXPECT_FLOAT_EQ(left[0]->getScale(), 1.2f);
    EXPECT_EQ(left[0]->getOpacity(), 255);
  }
}

TEST_F(TXResultLayerTest, NumbersAppearFiftyMillisecondsApart) {
  TXResultLayer* panel = openResult("1000", "0");
  ASSERT_NE(panel, nullptr);
  // The flashes are removed while the loop below is still reading their opacity, so each is held
  // by a reference.
  std::vector<eng::Ref<eng::LabelBMFont>> labels;
  for (eng::LabelBMFont* label : scoreLabels(panel)) labels.emplace_back(label);
  ASSERT_EQ(labels.size(), 18u);
  std::vector<int> firstShown(labels.size(), 0);
  for (int frame = 1; frame <= 60; ++frame) {
    // Frame 1 is what openResult() left behind, so stepping begins with frame 2.
    if (frame > 1) step(1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // Zero means not seen yet, which works because frames are counted from 1.
      if (!firstShown[i] && labels[i]->getOpacity() > 0) firstShown[i] = frame;
    }
  }
  // Frame f begins (f - 1) / 60 s after the panel was built.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Label 17, for example, is due at 0.85 s, the beginning of frame 52. One frame of tolerance
    // covers the rounding to whole frames and the small extra covers float error.
    EXPECT_NEAR((firstShown[i] - 1) * kFrame, 0.05f * static_cast<float>(i), kFrame + 1e-4f) << "label " << i;
  }
}

struct StampCase {
  const char* personal;
  const char* allTime;
  bool stamped;
};

TEST_F(TXResultLayerTest, OnlyAPersonalBestStampsAndShakesThePanel) {
  // The personal value alone decides, and 7 counts as well as 1. The second case shows that an
  // all-time best without a personal one leaves the panel still.
  const StampCase cases[] = {{"0", "0", false}, {"0", "1", false}, {"1", "0", true}, {"7", "1", true}};
  for (const StampCase& c : cases) {
    TXResultLayer* panel = openResult("300", c.personal, c.allTime);
    ASSERT_NE(panel, nullptr);
    eng::Layer* shaken = panel->getPanelLayer();
    const eng::Ref<eng::Sprite> stamp = stampOf(panel);
    ASSERT_EQ(stamp != nullptr, c.stamped) << "personal " << c.personal << ", all-time " << c.allTime;
    int firstShown = 0, firstTurned = 0, lastTurned = 0;
    // 150 frames are 2.5 s, well past the end of the shake at 1.8 s, so a rotation that never
    // stopped would be noticed.
    for (int frame = 1; frame <= 150; ++frame) {
      if (frame > 1) step(1);
      if (stamp && !firstShown && stamp->getOpacity() > 0) firstShown = frame;
      // The shake turns both ways and may pass through 0, so the first and the last turned frame
      // are kept instead of stopping at the first level one.
      if (shaken->getRotation() != 0) {
        if (!firstTurned) firstTurned = frame;
        lastTurned = frame;
      }
    }
    if (!c.stamped) {
      EXPECT_EQ(firstTurned, 0) << "the panel shook without a personal best";
      continue;
    }
    // Frame f begins (f - 1) / 60 s after the panel was built.
    EXPECT_NEAR((firstShown - 1) * kFrame, 1.2f, kFrame + 1e-4f) << "the stamp fades in from 1.2 s";
    // 1.4 s is 84 frames, so the first turned frame should be number 85.
    EXPECT_NEAR((firstTurned - 1) * kFrame, 1.4f, kFrame + 1e-4f) << "the shake starts at 1.4 s";
    // No 1 is subtracted here, because the end of the last turned frame is wanted: frame 108 ends
    // at 108 / 60 = 1.8 s.
    EXPECT_NEAR(lastTurned * kFrame, 1.8f, kFrame + 1e-4f) << "the shake ends at 1.8 s";
    EXPECT_EQ(shaken->getRotation(), 0);
    EXPECT_EQ(stamp->getOpacity(), 255);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
  }
}

TEST_F(TXResultLayerTest, StampLandsWithinItsAreaAtAWholeAngle) {
  // Several seeds, zero and two neighbouring seconds among them, since a single one could fall
  // inside the area by luck.
  for (std::time_t seconds : {std::time_t{0}, std::time_t{1700000000}, std::time_t{1700000001}}) {
    g_fixedSeconds = seconds;
    setStampSeedClock(&fixedClock);
    TXResultLayer* panel = openResult("10", "1");
    ASSERT_NE(panel, nullptr);
    eng::Sprite* stamp = stampOf(panel);
    ASSERT_NE(stamp, nullptr);
    const Point at = stamp->getPosition();
    // Whole numbers with the upper bound left out: x has 240 possible values, y has 70, and the
    // angle below has 60, from -30 to 29.
    EXPECT_TRUE(at.x >= 120 && at.x < 360 && at.x == std::floor(at.x)) << at.x;
    EXPECT_TRUE(at.y >= 150 && at.y < 220 && at.y == std::floor(at.y)) << at.y;
    const float angle = stamp->getRotation();
    EXPECT_TRUE(angle >= -30 && angle <= 29 && angle == std::floor(angle)) << angle;
    // Read before the stamp appears: it starts enlarged and transparent, and settles at scale 1
    // and full opacity.
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.6f);
    EXPECT_EQ(stamp->getOpacity(), 0);
  }
}

TEST_F(TXResultLayerTest, TwoPanelsInTheSameSecondStampTheSamePlace) {
  g_fixedSeconds = 1700000000;
  setStampSeedClock(&fixedClock);
  struct Placement {
    Point at;
    float angle;
  };
  auto placeStamp = [this]() {
    TXResultLayer* panel = openResult("42", "1");
    eng::Sprite* stamp = panel ? stampOf(panel) : nullptr;
    // A missing stamp gives a placement that no real one can have. If it were missing every time,
    // the last check would fail, as all three placements would be equal.
    return stamp ? Placement{stamp->getPosition(), stamp->getRotation()} : Placement{{-1, -1}, -99};
  };
  const Placement first = placeStamp();
  lrand48();  // draws between the two games do not matter: the stamp reseeds
  const Placement second = placeStamp();
  EXPECT_EQ(first.at, second.at);
  EXPECT_EQ(first.angle, second.angle);

  g_fixedSeconds = 1700000037;
  const Placement later = placeStamp();
  // One of the values may come out the same for two seeds, so a difference in either position or
  // angle is enough.
  EXPECT_TRUE(later.at != first.at || later.angle != first.angle) << "the seed did not come from the clock";
}

TEST_F(TXResultLayerTest, StampDrawsExactlyThreeNumbersAfterSeeding) {
  // The replay tool's traces depend on the game's lrand48 sequence after a result.
  const std::time_t seconds = 1700000000;
  // Works out the expected number by hand: the same seed, three draws thrown away, and the fourth
  // kept for comparison.
  srand48(seconds);
  for (int i = 0; i < 3; ++i) lrand48();
  const long fourth = lrand48();

  g_fixedSeconds = seconds;
  setStampSeedClock(&fixedClock);
  ASSERT_NE(openResult("99", "1"), nullptr);
  // After the panel's three draws the next one must be the fourth of the sequence. One draw more
  // or less, in the panel or anywhere else while the scene opens, would shift it.
  EXPECT_EQ(lrand48(), fourth);
}

TEST_F(TXResultLayerTest, StampClockIsTheRealTimeUnlessOneIsSet) {
  // Null brings back the real time, whatever clock an earlier test has set.
  setStampSeedClock(nullptr);
  // The second may change between the calls, so the value is held between two readings instead of
  // being compared for equality.
  const std::time_t before = std::time(nullptr);
  const std::time_t seen = stampSeedSeconds();
  EXPECT_GE(seen, before);
  EXPECT_LE(seen, std::time(nullptr));
  g_fixedSeconds = 12345;
  setStampSeedClock(&fixedClock);
  EXPECT_EQ(stampSeedSeconds(), 12345);
}

TEST_F(TXResultLayerTest, RetryRemovesThePanelAtOnceAndStartsAGameFourTenthsLater) {
  ASSERT_NE(openResult("10", "0"), nullptr);
  step(29);  // where the replay tool taps
  tapAt(kPanelRetry);
  // The panel goes with the tap itself, while the game waits for the 0.4 s, which are 24 frames.
  EXPECT_TRUE(nodesOfType<TXResultLayer>(main).empty()) << "the panel stayed";
  EXPECT_TRUE(main->getIsStartShown());
  step(22);  // frame 23 of the 0.4 s
  // One frame before the change the main scene must still be the running one. The two frames that
  // follow take it past the 24th.
  ASSERT_EQ(runningMain(), main);
  step(2);
  EXPECT_TRUE(gameIsRunning());
}

TEST_F(TXResultLayerTest, MainButtonLeavesTheHomeLayoutBeneath) {
  ASSERT_NE(openResult("10", "0"), nullptr);
  tapAt(kPanelMain);
  EXPECT_TRUE(nodesOfType<TXResultLayer>(main).empty());
  // Far longer than the 0.4 s that Retry waits, so a game started by mistake would be running by
  // now.
  stepSeconds(1);
  ASSERT_EQ(runningMain(), main);
  EXPECT_FALSE(main->getIsStartShown() || main->getIsHelpShown() || main->getIsFriendsShown() ||
               main->getIsShopShown() || main->getIsMoreGamesShown());
  EXPECT_EQ(main->getMenuLayer()->getPosition(), Point(0, 40));
}

TEST_F(TXResultLayerTest, ShopButtonOpensTheShop) {
  ASSERT_NE(openResult("10", "0"), nullptr);
  tapAt(kPanelShop);
  EXPECT_TRUE(nodesOfType<TXResultLayer>(main).empty());
  EXPECT_TRUE(main->getIsShopShown());
  // The flag alone would not prove it: exactly one shop must really be in the scene.
  EXPECT_EQ(nodesOfType<TXShopLayer>(main).size(), 1u);
}

TEST_F(TXResultLayerTest, TouchesOutsideTheButtonsReachNothingBeneath) {
  TXResultLayer* panel = openResult("10", "0");
  ASSERT_NE(panel, nullptr);
  // Drops the sounds made while opening, so that any left at the end come from the taps.
  sound->clear();
  // Points on each menu-bar button beneath, clear of the panel's buttons (also at their full
  // picture sizes), and two on nothing at all.
  const Point beneath[] = {{25, 85},  {70, 60},  {190, 60},  {300, 50},
                           {395, 95}, {450, 80}, {240, 250}, {10, 300}};
  for (Point p : beneath) tapAt(p);
  // A button beneath might act only after a delay, as the start of a game does, so time has to
  // pass before the checks.
  stepSeconds(1);
  ASSERT_EQ(runningMain(), main) << "a game started";
  EXPECT_EQ(nodesOfType<TXResultLayer>(main).size(), 1u);
  EXPECT_FALSE(main->getIsStartShown() || main->getIsHelpShown() || main->getIsFriendsShown() ||
               main->getIsShopShown() || main->getIsMoreGamesShown() || main->getIsExpansionShown());
  EXPECT_TRUE(sound->calls().empty()) << "a button beneath clicked";
}

TEST_F(TXResultLayerTest, ScoreIsSubmittedOncePerPanel) {
  ASSERT_NE(openResult("1234", "1"), nullptr);
  // Lets the count-up, the stamp and the shake run out before the panel is left, to show that
  // neither these steps nor the leaving submits the score a second time.
  stepSeconds(3);
  tapAt(kPanelMain);
  stepSeconds(1);
  EXPECT_EQ(platformCalls("submitHighScore"), Calls{"submitHighScore(1234)"});
}

TEST_F(TXResultLayerTest, FacebookShareFillsTheScoreLineTheDescriptionAndTheStudioLink) {
  setenv("TUMBLEROO_STUDIO_PAGE_URL", "https://studio.example/page", 1);
  ASSERT_NE(openResult("1000", "0"), nullptr);
  // Drops what was recorded while the panel opened, such as the submitted score, and leaves only
  // what the share causes.
  clearPlatformCalls();
  tapAt(kPanelFacebook);
  EXPECT_NE(dialogLine("Facebook"), nullptr);
  EXPECT_NE(dialogLine("[Tumbleroo] My Score : 1000"), nullptr) << "the score line is the dialog's title";
  pressSend();
  unsetenv("TUMBLEROO_STUDIO_PAGE_URL");
  // Compared as UTF-16 because the description contains an ellipsis, U+2026, which is not ASCII.
  // The score line, the description and the link must come in this order.
  const std::vector<std::u16string> expected{
      u"sendFacebookMassage(, [Tumbleroo] My Score : 1000, We've included support for OpenFeint, Facebook, "
      u"Twitter, etc\u2026 This way you can easily show your friends who the Tumbleroo master TRULY is., "
      u"https://studio.example/page, )"};
  std::vector<std::u16string> posts;
  for (const std::u16string& call : standIn::calls()) {
    if (call.rfind(u"sendFacebookMassage(", 0) == 0) posts.push_back(call);
  }
  // Comparing the whole list also checks that one press sends exactly one post.
  EXPECT_EQ(posts, expected);
  EXPECT_EQ(nodesOfType<TXResultLayer>(main).size(), 1u) << "the panel stays";
}

TEST_F(TXResultLayerTest, TwitterShareSendsTheTypedTextABlankAndTheScoreLine) {
  ASSERT_NE(openResult("1000", "0"), nullptr);
  clearPlatformCalls();
  tapAt(kPanelTwitter);
  EXPECT_NE(dialogLine("Twitter"), nullptr);
  EXPECT_NE(dialogLine("[Tumbleroo] My Score : 1000"), nullptr);
  pressSend();
  const Calls sent = platformCalls("sendTwitterMassage");
  ASSERT_EQ(sent.size(), 1u);
  // Only the beginning is compared: nothing was typed, so the text opens with the joining blank,
  // and what follows the # is left open.
  EXPECT_EQ(sent[0].rfind("sendTwitterMassage( [Tumbleroo] My Score : 1000 #", 0), 0u) << sent[0];
  EXPECT_EQ(nodesOfType<TXResultLayer>(main).size(), 1u) << "the panel stays";
}

struct LinkCase {
  const char* environment;  // none: unset
  std::string expected;
};

TEST_F(TXResultLayerTest, StudioLinkIsASettingWithAnEnvironmentOverride) {
  // An unset variable and one set to an empty text both lead to the built-in address. Any other
  // value is used as it stands.
  const LinkCase cases[] = {
      {nullptr, kStudioPageUrl}, {"", kStudioPageUrl}, {"https://x.example/s", "https://x.example/s"}};
  for (const LinkCase& c : cases) {
    if (c.environment) {
      // The 1 lets the call overwrite a value that is already set, such as the one from the case
      // before.
      setenv("TUMBLEROO_STUDIO_PAGE_URL", c.environment, 1);
    } else {
      unsetenv("TUMBLEROO_STUDIO_PAGE_URL");
    }
    EXPECT_EQ(studioPageLink(), c.expected);
  }
  unsetenv("TUMBLEROO_STUDIO_PAGE_URL");
}

}  // namespace
}  // namespace tumbleroo::test
