// The help panel: its two pages on the pager, the pop-in, the arrows following the page by tap
// and by swipe, and closing (also in the middle of the pop-in).
#include <gtest/gtest.h>

#include "TXLibrary/menu/TXHelpLayer.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Sprite.h"
#include "tests/TXLibrary/menu/HelpPagesTest.h"

namespace tumbleroo::test {
namespace {

using eng::Point;

class TXHelpLayerTest : public HelpPagesTest {
 protected:
  // Runs no frame after adding the panel, so a caller sees the pop-in at its very start, with the
  // pager at scale 0.
  TXHelpLayer* open() {
    TXHelpLayer* help = TXHelpLayer::node();
    help->setAnchorPoint({0, 0});
    help->setPosition(0, 0);
    scene->addChild(help);
    return help;
  }
  // 0.45 s is the whole pop-in: 0.3 s up to scale 1.1 and 0.15 s back to 1. Arrow positions and
  // drags are meaningful once the scale rests at 1.
  TXHelpLayer* openAndSettle() {
    TXHelpLayer* help = open();
    stepSeconds(0.45f);
    return help;
  }
};

TEST_F(TXHelpLayerTest, OpensOnTheFirstOfTwoPicturePagesWithOnlyNextShown) {
  TXHelpLayer* help = openAndSettle();
  TXScrollLayerPage* pager = help->getPager();
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(pager->getPosition(), (Point{90, 55}));
  eng::ScrollLayer* pages = pager->getScrollLayer();
  ASSERT_EQ(pages->getPageCount(), 2u);
  EXPECT_EQ(pages->getCurrentScreen(), 0u);
  EXPECT_EQ(pager->getCurrentPage(), 0u);
  EXPECT_FLOAT_EQ(pages->getPageDistance(), 390);
  for (unsigned i = 0; i < 2; ++i) {
    auto* page = pages->getPages()->atAs<eng::Node>(i);
    EXPECT_EQ(page->getContentSize(), (eng::Size{300, 200}));
    ASSERT_EQ(page->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<eng::Sprite*>(page->getChildren()[0].get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getAnchorPoint(), (Point{0, 0}));
    EXPECT_EQ(picture->getPosition(), (Point{0, 0}));
  }
  // An arrow is hidden by scaling it to 0, so its scale tells which one is shown.
  EXPECT_FLOAT_EQ(pager->getNextItem()->getScale(), 1);
  EXPECT_FLOAT_EQ(pager->getBackItem()->getScale(), 0);
  // With the page area starting at (90, 55) and measuring 300 by 200, its middle is (240, 155).
  // The arrows sit 195 to either side of that, at x 435 and x 45.
  EXPECT_EQ(centreOnScreen(pager->getNextItem()), (Point{435, 155}));
  EXPECT_EQ(centreOnScreen(pager->getBackItem()), (Point{45, 155}));
}

TEST_F(TXHelpLayerTest, PopsInWithAnOvershoot) {
  TXScrollLayerPage* pager = open()->getPager();
  EXPECT_FLOAT_EQ(pager->getScale(), 0);
  stepSeconds(0.3f);
  EXPECT_NEAR(pager->getScale(), 1.1f, 1e-4f);
  stepSeconds(0.15f);
  EXPECT_FLOAT_EQ(pager->getScale(), 1.0f);
}

TEST_F(TXHelpLayerTest, NextScrollsToPageTwoAndSwapsTheArrowsOnceSettled) {
  TXScrollLayerPage* pager = openAndSettle()->getPager();
  host.tap(centreOnScreen(pager->getNextItem()));
  step(1);  // the tap's frame takes the move's first step
  // The scroll layer names its target page as soon as the move starts, while the pager's own
  // current page changes when the move ends. That is why the two differ for the next 16 frames.
  EXPECT_EQ(pager->getScrollLayer()->getCurrentScreen(), 1u);
  step(16);
  EXPECT_EQ(pager->getCurrentPage(), 0u);
  EXPECT_FLOAT_EQ(pager->getNextItem()->getScale(), 1);
  EXPECT_FLOAT_EQ(pager->getBackItem()->getScale(), 0);
  // This is the 18th frame of the move, 0.3 s at 60 frames a second. At frame 17 the pager still
  // reported page 0 and the arrows had not begun to swap.
  step(1);
  EXPECT_EQ(pager->getCurrentPage(), 1u);
  stepSeconds(kBounceSeconds);
  EXPECT_FLOAT_EQ(pager->getNextItem()->getScale(), 0);
  EXPECT_FLOAT_EQ(pager->getBackItem()->getScale(), 1);
  EXPECT_FLOAT_EQ(pager->getScrollLayer()->getPositionX(), -390);
}

TEST_F(TXHelpLayerTest, SwipingBackToTheFirstPageShowsNextAndHidesBack) {
  TXScrollLayerPage* pager = openAndSettle()->getPager();
  // A drag to the left brings in the second page, one to the right returns to the first. Each wait
  // covers the page move and then the arrows' bounce, which starts after it.
  drag({300, 160}, -120);
  stepSeconds(kMoveSeconds + kBounceSeconds);
  ASSERT_EQ(pager->getCurrentPage(), 1u);
  drag({150, 160}, 120);
  stepSeconds(kMoveSeconds + kBounceSeconds);
  EXPECT_EQ(pager->getCurrentPage(), 0u);
  EXPECT_FLOAT_EQ(pager->getScrollLayer()->getPositionX(), 0);
  EXPECT_FLOAT_EQ(pager->getNextItem()->getScale(), 1);
  EXPECT_FLOAT_EQ(pager->getBackItem()->getScale(), 0);
}

TEST_F(TXHelpLayerTest, ClosingShrinksThePagerAndRemovesThePanelAfterPointTwoSeconds) {
  // The reference keeps the panel and its pager alive once the scene lets go of them, so both can
  // still be read after the removal.
  eng::Ref<TXHelpLayer> help(openAndSettle());
  TXScrollLayerPage* pager = help->getPager();
  help->removeAllWithAnimation();
  // Eleven frames are just short of 0.2 s; the twelfth completes the shrink and detaches the panel
  // in the same frame.
  step(11);
  EXPECT_EQ(help->getParent(), scene);
  EXPECT_GT(pager->getScale(), 0);
  step(1);
  EXPECT_EQ(help->getParent(), nullptr);
  EXPECT_FLOAT_EQ(pager->getScale(), 0);
  stepSeconds(0.5f);  // the later removal timer ended with the panel
  EXPECT_EQ(help->getParent(), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TXHelpLayerTest, ClosingDuringThePopInShrinksFromTheScaleReached) {
  eng::Ref<TXHelpLayer> help(open());
  TXScrollLayerPage* pager = help->getPager();
  stepSeconds(0.2f);
  const float reached = pager->getScale();
  ASSERT_GT(reached, 0.5f);
  help->removeAllWithAnimation();
  float previous = reached;
  // Stops at frame 11, because the twelfth frame takes the panel off the scene.
  for (int frame = 1; frame < 12; ++frame) {
    step(1);
    EXPECT_LT(pager->getScale(), previous) << frame;
    // The shrink is linear from the scale reached: after 6 of 12 frames half of it is left. A
    // pop-in still running would push the scale up again and break the strict fall checked above.
    EXPECT_NEAR(pager->getScale(), reached * (1 - frame / 12.0f), 1e-4f) << frame;
    previous = pager->getScale();
  }
  EXPECT_EQ(help->getParent(), scene);
  step(1);
  EXPECT_EQ(help->getParent(), nullptr);
}

}  // namespace
}  // namespace tumbleroo::test
