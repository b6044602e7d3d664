// The pager's arrows on a pager of three pages: which arrow bounces in or out on each settled
// page, steps past either end ignored, and re-settling on the same page changing nothing.
#include <gtest/gtest.h>

#include "TXLibrary/menu/TXScrollLayerPage.h"
#include "tests/TXLibrary/menu/HelpPagesTest.h"

namespace tumbleroo::test {
namespace {

class TXScrollLayerPageTest : public HelpPagesTest {
 protected:
  void SetUp() override {
    HelpPagesTest::SetUp();
    eng::Array* pages = eng::Array::create();
    for (int i = 0; i < 3; ++i) {
      eng::Layer* page = eng::Layer::create();
      page->setContentSize({200, 150});
      pages->add(page);
    }
    pager = TXScrollLayerPage::node();
    pager->initWithLayerArray(pages, {200, 150}, 60);
    pager->setPosition(110, 60);
    scene->addChild(pager);
    step(1);
  }

  // The scale each arrow shows right after a settle: 0.1 where it bounces in.
  void expectArrowsJustSettled(float next, float back, const char* where) {
    EXPECT_NEAR(pager->getNextItem()->getScale(), next, 0.02f) << where;
    EXPECT_NEAR(pager->getBackItem()->getScale(), back, 0.02f) << where;
  }
  void expectArrowsAtRest(float next, float back, const char* where) {
    EXPECT_FLOAT_EQ(pager->getNextItem()->getScale(), next) << where;
    EXPECT_FLOAT_EQ(pager->getBackItem()->getScale(), back) << where;
  }
  void moveAndSettle(void (TXScrollLayerPage::*arrow)(eng::Object*)) {
    (pager->*arrow)(nullptr);
    stepSeconds(kMoveSeconds);
  }

  TXScrollLayerPage* pager = nullptr;
};

TEST_F(TXScrollLayerPageTest, PagesAreThePageWidthAndTheMarginApart) {
  EXPECT_FLOAT_EQ(pager->getScrollLayer()->getPageDistance(), 260);
  EXPECT_EQ(centreOnScreen(pager->getNextItem()), (eng::Point{110 + 230, 60 + 75}));
  EXPECT_EQ(centreOnScreen(pager->getBackItem()), (eng::Point{110 - 30, 60 + 75}));
}

TEST_F(TXScrollLayerPageTest, EachSettledPageSetsTheArrowsByItsPlace) {
  moveAndSettle(&TXScrollLayerPage::onNext);  // to the middle: both pop in, "next" although shown
  expectArrowsJustSettled(0.1f, 0.1f, "middle");
  stepSeconds(kBounceSeconds);
  expectArrowsAtRest(1, 1, "middle");

  moveAndSettle(&TXScrollLayerPage::onNext);  // to the last page
  stepSeconds(kBounceSeconds);
  expectArrowsAtRest(0, 1, "last");
  EXPECT_EQ(pager->getCurrentPage(), 2u);

  moveAndSettle(&TXScrollLayerPage::onBack);  // back to the middle: "back" pops in again
  expectArrowsJustSettled(0.1f, 0.1f, "middle again");
  stepSeconds(kBounceSeconds);

  moveAndSettle(&TXScrollLayerPage::onBack);  // the first page
  stepSeconds(kBounceSeconds);
  expectArrowsAtRest(1, 0, "first");
  EXPECT_EQ(pager->getCurrentPage(), 0u);
}

TEST_F(TXScrollLayerPageTest, StepsPastEitherEndAreIgnored) {
  moveAndSettle(&TXScrollLayerPage::onBack);  // 0 − 1 wraps past the end
  EXPECT_EQ(pager->getScrollLayer()->getCurrentScreen(), 0u);
  EXPECT_FLOAT_EQ(pager->getScrollLayer()->getPositionX(), 0);
  expectArrowsAtRest(1, 0, "first");

  for (int i = 0; i < 2; ++i) moveAndSettle(&TXScrollLayerPage::onNext);
  stepSeconds(kBounceSeconds);
  moveAndSettle(&TXScrollLayerPage::onNext);
  EXPECT_EQ(pager->getScrollLayer()->getCurrentScreen(), 2u);
  EXPECT_FLOAT_EQ(pager->getScrollLayer()->getPositionX(), -520);
  expectArrowsAtRest(0, 1, "last");
}

TEST_F(TXScrollLayerPageTest, SettlingBackOnTheSamePageLeavesTheArrowsAlone) {
  moveAndSettle(&TXScrollLayerPage::onNext);
  stepSeconds(kBounceSeconds);
  drag({240, 160}, -30);  // too short to turn the page
  stepSeconds(kMoveSeconds);
  EXPECT_EQ(pager->getCurrentPage(), 1u);
  EXPECT_EQ(pager->getNextItem()->numberOfRunningActions(), 0u);
  EXPECT_EQ(pager->getBackItem()->numberOfRunningActions(), 0u);
  expectArrowsAtRest(1, 1, "middle");
}

}  // namespace
}  // namespace tumbleroo::test
