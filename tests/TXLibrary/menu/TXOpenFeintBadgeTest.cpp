// The badge: each part built only when it has something to show, rising into view and sinking
// away, the best-score card's text, and showing again while the parts still sink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TXLibrary/menu/TXOpenFeintBadge.h"
#include "engine/base/Ref.h"
#include "engine/input/MenuItemImage.h"
#include "tests/TXLibrary/menu/OpenFeintWidgetTest.h"

namespace tumbleroo::test {
namespace {

using eng::Point;

// The badge reads the scores and the notification count from the fixture's openFeint when it is
// shown, so each test sets those values before calling addBadge() or setHidden(false).
class TXOpenFeintBadgeTest : public OpenFeintWidgetTest {
 protected:
  // Placed as the main scene places it: its origin in the window's lower right corner.
  TXOpenFeintBadge* addBadge() {
    TXOpenFeintBadge* badge = TXOpenFeintBadge::node();
    badge->setAnchorPoint({1, 0});
    badge->setPosition(480, 0);
    scene->addChild(badge, 1073741823);
    return badge;
  }

  // The card's two lines, top first.
  static std::vector<eng::LabelTTF*> cardLines(const eng::Sprite* card) {
    // Relies on the order of the children: the card adds its top line first.
    std::vector<eng::LabelTTF*> lines;
    for (const auto& child : card->getChildren()) {
      if (auto* label = dynamic_cast<eng::LabelTTF*>(child.get())) lines.push_back(label);
    }
    return lines;
  }

  static std::string cardText(const TXOpenFeintBadge* badge) {
    const eng::Sprite* card = badge->getScoreBackground();
    // The texts in brackets take the place of a null access, so a missing card or line appears in
    // the failure message and can also be an expected result.
    if (!card) return "(no card)";
    const std::vector<eng::LabelTTF*> lines = cardLines(card);
    return lines.size() == 2 ? lines[1]->getString() : "(lines missing)";
  }
};

TEST_F(TXOpenFeintBadgeTest, TheCardShowsTheBestAndItsDistanceBelowTheAllTimeBest) {
  struct Case {
    int personal;
    int allTime;
    std::string text;
  };
  // The percentage is the gap to the all-time best: (2000 - 1200) / 2000 is 40%, and 1 of 3 leaves
  // 66.7, rounded to 67%. If either score is zero or the personal one negative, there is no card.
  // In the last case 100 × 30000000 is 3000000000, above the largest 32-bit int, 2147483647.
  const Case cases[] = {
      {1200, 2000, "1200 (40%)"}, {2000, 2000, "2000 (0%)"},
      {1, 3, "1 (67%)"},          {2, 3, "2 (33%)"},  // in floating point: 33.3 rounds down
      {0, 2000, "(no card)"},     {1200, 0, "(no card)"},
      {-5, 100, "(no card)"},     {30000000, 40000000, "30000000 (25%)"},  // 100 × p would not fit an int
  };
  for (const Case& c : cases) {
    // Removes the badge of the case before. The scores must be in place before the next one is
    // added, since the card's text is made while it is built.
    scene->removeAllChildrenWithCleanup(true);
    openFeint.personal = c.personal;
    openFeint.allTime = c.allTime;
    EXPECT_EQ(cardText(addBadge()), c.text) << c.personal << " of " << c.allTime;
  }
}

TEST_F(TXOpenFeintBadgeTest, WithoutNotificationsOnlyTheCardRisesIntoView) {
  openFeint.personal = 1200;
  openFeint.allTime = 2000;
  TXOpenFeintBadge* badge = addBadge();
  EXPECT_EQ(badge->getBadgeMenu(), nullptr);
  eng::Sprite* card = badge->getScoreBackground();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getParent(), badge);
  EXPECT_EQ(card->getAnchorPoint(), (Point{1, 0}));
  const float height = card->getContentSize().height;
  // The anchor is the lower right corner, so at minus its own height the card lies wholly below
  // the badge's origin, its top edge just touching it.
  EXPECT_EQ(card->getPosition(), (Point{0, -height}));

  const std::vector<eng::LabelTTF*> lines = cardLines(card);
  ASSERT_EQ(lines.size(), 2u);
  const float width = card->getContentSize().width;
  EXPECT_EQ(lines[0]->getString(), "My Best score");
  // With the anchor at the upper right, both lines end 8 short of the card's right edge and longer
  // numbers grow to the left.
  EXPECT_EQ(lines[0]->getPosition(), (Point{width - 8, 31.5f}));
  EXPECT_EQ(lines[0]->getColor(), (eng::Color3B{170, 170, 170}));
  EXPECT_EQ(lines[1]->getPosition(), (Point{width - 8, 16.5f}));
  EXPECT_EQ(lines[1]->getColor(), (eng::Color3B{210, 210, 210}));
  for (eng::LabelTTF* line : lines) EXPECT_EQ(line->getAnchorPoint(), (Point{1, 1}));

  // Nine frames, the full length of the rise.
  stepSeconds(0.15f);
  EXPECT_EQ(card->getPosition(), (Point{0, 0}));
}

TEST_F(TXOpenFeintBadgeTest, NotificationsBringTheBadgeButtonWithTheirCount) {
  openFeint.badgeCount = 7;
  TXOpenFeintBadge* badge = addBadge();
  EXPECT_EQ(badge->getScoreBackground(), nullptr);
  eng::Menu* menu = badge->getBadgeMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->getChildrenCount(), 1u);
  auto* button = dynamic_cast<eng::MenuItemImage*>(menu->getChildren()[0].get());
  ASSERT_NE(button, nullptr);
  const eng::Size size = button->getContentSize();
  // The offset is half the button's size, left and down, so the button starts just below the
  // corner. Rising changes only y, from minus to plus half its height.
  EXPECT_EQ(menu->getPosition(), (Point{-size.width / 2, -size.height / 2}));
  eng::LabelTTF* count = badge->getCountLabel();
  ASSERT_NE(count, nullptr);
  // As a child of the button, the count moves along with it and needs no action of its own.
  EXPECT_EQ(count->getParent(), button);
  EXPECT_EQ(count->getString(), "7");
  EXPECT_EQ(count->getPosition(), (Point{107, 4}));

  stepSeconds(0.15f);
  EXPECT_EQ(menu->getPosition(), (Point{-size.width / 2, size.height / 2}));
}

TEST_F(TXOpenFeintBadgeTest, HidingSinksBothPartsAndRemovesThem) {
  openFeint = {};
  openFeint.personal = 1200;
  openFeint.allTime = 2000;
  openFeint.badgeCount = 3;
  TXOpenFeintBadge* badge = addBadge();
  stepSeconds(0.15f);
  // The badge drops both parts when they have sunk. These references keep them alive, so that
  // their last positions and missing parents can be read.
  eng::Ref<eng::Menu> menu(badge->getBadgeMenu());
  eng::Ref<eng::Sprite> card(badge->getScoreBackground());
  badge->setHidden(true);
  // Sinking takes six frames, 0.1 s. After five both parts must still be attached, and the sixth
  // removes them.
  step(5);
  EXPECT_EQ(menu->getParent(), badge);
  EXPECT_EQ(card->getParent(), badge);
  step(1);
  // The menu sinks only to 0, not to the minus half height from which it rose.
  EXPECT_FLOAT_EQ(menu->getPositionY(), 0);
  EXPECT_FLOAT_EQ(card->getPositionY(), -card->getContentSize().height);
  EXPECT_EQ(menu->getParent(), nullptr);
  EXPECT_EQ(card->getParent(), nullptr);
  EXPECT_EQ(badge->getBadgeMenu(), nullptr);
  EXPECT_EQ(badge->getScoreBackground(), nullptr);
  EXPECT_EQ(badge->getChildrenCount(), 0u);
}

TEST_F(TXOpenFeintBadgeTest, ShowingAgainWhileThePartsSinkBuildsNothingUntilTheyAreGone) {
  openFeint.personal = 1200;
  openFeint.allTime = 2000;
  openFeint.badgeCount = 3;
  TXOpenFeintBadge* badge = addBadge();
  stepSeconds(0.15f);
  badge->setHidden(true);
  // Halfway through the six frames of sinking, with both parts still attached.
  step(3);
  openFeint.personal = 1500;
  badge->setHidden(false);
  EXPECT_EQ(badge->getChildrenCount(), 2u);
  // The old parts are still there, so the call neither rebuilds them nor renews their text,
  // although the personal best is now 1500.
  EXPECT_EQ(cardText(badge), "1200 (40%)");
  step(3);
  // The sinking ran to its end: the call to show did not stop it, nor was it remembered for later.
  EXPECT_EQ(badge->getChildrenCount(), 0u);
  EXPECT_EQ(badge->getScoreBackground(), nullptr);

  badge->setHidden(false);  // the next showing builds both with the scores of the moment
  EXPECT_EQ(badge->getChildrenCount(), 2u);
  EXPECT_NE(badge->getBadgeMenu(), nullptr);
  // The card is new and uses the changed score: (2000 - 1500) / 2000 is 25%.
  EXPECT_EQ(cardText(badge), "1500 (25%)");
}

}  // namespace
}  // namespace tumbleroo::test
