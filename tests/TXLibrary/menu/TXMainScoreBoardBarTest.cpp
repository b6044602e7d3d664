// The scoreboard bar: its buttons, the blinking line until OpenFeint logs in, sliding in and
// out only once logged in, and the latest slide winning over one under way.
#include <gtest/gtest.h>

#include "TXLibrary/menu/TXMainScoreBoardBar.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/MenuItemSprite.h"
#include "tests/TXLibrary/menu/OpenFeintWidgetTest.h"

namespace tumbleroo::test {
namespace {

using eng::Point;

// Every test here adds a bar through addBar(), then moves time on by whole frames and reads the
// result from the sliding layer's x, the running actions and the label's opacity.
class TXMainScoreBoardBarTest : public OpenFeintWidgetTest {
 protected:
  // Placed as the main scene places it: its origin on the window's right edge.
  TXMainScoreBoardBar* addBar() {
    TXMainScoreBoardBar* bar = TXMainScoreBoardBar::node();
    bar->setAnchorPoint({0, 0});
    bar->setContentSize({300, 26});
    bar->setPosition(480, 65);
    scene->addChild(bar);
    return bar;
  }
  static float barX(const TXMainScoreBoardBar* bar) { return bar->getBarLayer()->getPositionX(); }
};

TEST_F(TXMainScoreBoardBarTest, TwoButtonsCutFromOnePictureSitSideBySide) {
  TXMainScoreBoardBar* bar = addBar();
  eng::Menu* menu = bar->getBarMenu();
  EXPECT_EQ(menu->getParent(), bar->getBarLayer());
  EXPECT_EQ(menu->getPosition(), (Point{70, 13}));
  struct Button {
    int tag;
    Point position;
    float regionX;
  };
  const Button buttons[] = {{TXMainScoreBoardBar::kAchievementsTag, {-10, 2}, 0},
                            {TXMainScoreBoardBar::kLeaderboardTag, {104, 2}, 114}};
  ASSERT_EQ(menu->getChildrenCount(), 2u);
  const eng::Texture* pictures[2] = {};
  // The regions start at 0 and 114 and are 114 wide, and the buttons stand at x -10 and 104, also
  // 114 apart, so the two cuts meet without a gap or an overlap.
  for (std::size_t i = 0; i < 2; ++i) {
    auto* item = dynamic_cast<eng::MenuItemSprite*>(menu->getChildren()[i].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), buttons[i].tag);
    EXPECT_EQ(item->getPosition(), buttons[i].position);
    auto* face = dynamic_cast<eng::Sprite*>(item->getNormalImage());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getTextureRect(), (eng::Rect{buttons[i].regionX, 0, 114, 30}));
    pictures[i] = face->getTexture();
  }
  // The same texture pointer, not just an equal size, shows that both faces are regions of one
  // loaded picture.
  EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(TXMainScoreBoardBarTest, BeforeTheLogInTheBarStaysOutAndTheLineBlinks) {
  TXMainScoreBoardBar* bar = addBar();
  eng::LabelTTF* line = bar->getConnectingLabel();
  EXPECT_EQ(line->getString(), "Connecting to OpenFeint...");
  EXPECT_EQ(line->getParent(), bar);
  // Asking to show and asking to hide must both do nothing before the log-in. Each round takes 0.5
  // s, so the blink has run for one second when the loop ends.
  for (bool hidden : {false, true}) {
    bar->setScoreBoardBarHidden(hidden);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(barX(bar), TXMainScoreBoardBar::kHiddenX) << hidden;
    EXPECT_EQ(bar->getBarLayer()->numberOfRunningActions(), 0u) << hidden;
  }
  // One second into the blink: fading out over 1.5 s.
  EXPECT_NEAR(line->getOpacity(), 255 / 3, 3);
  stepSeconds(1.5f);  // halfway back in
  // After 2.5 s in all, 1.5 s went on fading out and 1 s on fading back in, which gives 255 × 2/3
  // = 170.
  EXPECT_NEAR(line->getOpacity(), 255 / 3 * 2, 3);
}

TEST_F(TXMainScoreBoardBarTest, SlidesInOnEnteringWhenAlreadyLoggedIn) {
  // Logged in before the bar joins the scene, because entering is the moment at which the bar
  // picks its starting state.
  TXConnector::shared()->setIsOpenFentLogin(true);
  TXMainScoreBoardBar* bar = addBar();
  EXPECT_EQ(bar->getConnectingLabel()->numberOfRunningActions(), 0u);
  stepSeconds(0.45f);
  EXPECT_FLOAT_EQ(barX(bar), TXMainScoreBoardBar::kShownX);
  EXPECT_EQ(bar->getConnectingLabel()->getOpacity(), 0);
}

TEST_F(TXMainScoreBoardBarTest, TheLogInStopsTheLineAndTheBarSlidesInAndOut) {
  TXMainScoreBoardBar* bar = addBar();
  stepSeconds(1);
  TXConnector::shared()->setIsOpenFentLogin(true);
  bar->setScoreBoardBarHidden(false);
  EXPECT_EQ(bar->getConnectingLabel()->numberOfRunningActions(), 0u);
  EXPECT_EQ(bar->getConnectingLabel()->getOpacity(), 0);
  // The slide of 0.45 s takes 27 frames. Stopping one frame short and then stepping once shows
  // that the bar arrives on frame 27 and not before.
  stepSeconds(0.45f - 1.0f / 60);
  EXPECT_GT(barX(bar), TXMainScoreBoardBar::kShownX);
  step(1);
  EXPECT_FLOAT_EQ(barX(bar), TXMainScoreBoardBar::kShownX);

  bar->setScoreBoardBarHidden(false);  // again: the same place
  stepSeconds(0.45f);
  EXPECT_FLOAT_EQ(barX(bar), TXMainScoreBoardBar::kShownX);

  bar->setScoreBoardBarHidden(true);
  // Sliding out is quicker than sliding in: 0.3 s against 0.45 s.
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(barX(bar), TXMainScoreBoardBar::kHiddenX);
  EXPECT_EQ(bar->getBarLayer()->getPositionY(), 0);
}

TEST_F(TXMainScoreBoardBarTest, HidingWhileSlidingInEndsHidden) {
  TXConnector::shared()->setIsOpenFentLogin(true);
  TXMainScoreBoardBar* bar = addBar();
  stepSeconds(0.1f);
  bar->setScoreBoardBarHidden(true);
  // Long enough for both the 0.35 s left of the slide in and the 0.3 s slide out, so a slide in
  // that was still running would show in the final position.
  stepSeconds(0.45f);
  EXPECT_FLOAT_EQ(barX(bar), TXMainScoreBoardBar::kHiddenX);
}

}  // namespace
}  // namespace tumbleroo::test
