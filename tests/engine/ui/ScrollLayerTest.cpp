// The paged scroll layer: page layout, moves that report when they settle, swipes with their
// thresholds and drag limits, and the indicator dots.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/PageDots.h"
#include "engine/ui/ScrollLayer.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Counts the drags that start and lists the pages reported as settled, in order. An empty list
// therefore means that no move has finished yet.
class RecordingDelegate : public ScrollLayerDelegate {
 public:
  void scrollLayerScrollingStarted(ScrollLayer*) override { ++started; }
  void scrollLayerScrolledToPageNumber(ScrollLayer*, unsigned page) override { settled.push_back(page); }
  int started = 0;
  std::vector<unsigned> settled;
};

constexpr int kWidthOffset = 90;
// The distance between neighbouring pages: 480 - 90 = 390 points, so page 2 rests at x = -780.
constexpr float kDistance = 480 - kWidthOffset;
// At 60 frames a second, 0.3 × 60 = 18.
constexpr int kMoveFrames = 18;  // 0.3 s

class ScrollLayerTest : public tumbleroo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = Scene::create();
    // The scene is running before any pager is added, so pagers enter the stage as soon as they
    // become its children.
    runScene(scene);
  }

  static Array* pageArray(unsigned pages) {
    Array* array = Array::create();
    for (unsigned i = 0; i < pages; ++i) array->add(Layer::create());
    return array;
  }

  // The scene keeps the pager after this returns. The delegate is the fixture's own member, so all
  // pagers of a test report to the same lists.
  ScrollLayer* addPager(unsigned pages) {
    ScrollLayer* layer = ScrollLayer::create(pageArray(pages), kWidthOffset);
    layer->setDelegate(&delegate);
    scene->addChild(layer);
    return layer;
  }

  // A one-finger horizontal drag by dx points from the window's centre, then lifting.
  void drag(float dx) {
    // The movement comes in two halves with a frame after each event, as a real finger would
    // deliver it. The last step already runs a frame of the move that follows the lifting.
    const Point start{240, 160};
    host.touchDown(1, start);
    step(1);
    host.touchMove(1, {start.x + dx / 2, start.y});
    step(1);
    host.touchMove(1, {start.x + dx, start.y});
    step(1);
    host.touchUp(1, {start.x + dx, start.y});
    step(1);
  }

  // The untextured quads of the last frame: the dots (plain layers draw nothing).
  static std::vector<Quad> dots() {
    std::vector<Quad> found;
    const DrawList& list = Director::shared()->getDrawList();
    for (const DrawCommand& command : list.commands()) {
      // A textured command would be a sprite or text, so only plain quads are taken.
      if (command.kind != DrawCommand::Kind::Quads || command.texture) continue;
      // A command names a range in the shared quad list, so its quads start at first, not at 0.
      for (std::uint32_t i = 0; i < command.count; ++i) found.push_back(list.quads()[command.first + i]);
    }
    return found;
  }

  Scene* scene = nullptr;
  RecordingDelegate delegate;
};

TEST_F(ScrollLayerTest, PagesLieOnePageDistanceApartInOrder) {
  ScrollLayer* layer = addPager(3);
  ASSERT_EQ(layer->getPageCount(), 3u);
  EXPECT_FLOAT_EQ(layer->getPageDistance(), kDistance);
  for (unsigned i = 0; i < 3; ++i) {
    auto* page = layer->getPages()->atAs<Node>(i);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), layer);
    // Gives 0, 390 and 780 for the three pages.
    EXPECT_FLOAT_EQ(page->getPositionX(), static_cast<float>(i) * kDistance);
  }
  EXPECT_EQ(layer->getCurrentScreen(), 0u);
}

TEST_F(ScrollLayerTest, ElementsThatAreNotNodesAreLeftOut) {
  Array* array = Array::create();
  array->add(Layer::create());
  // Stands between two layers, so a count of 2 shows that the walk goes on past it.
  array->add(String::create("not a page"));
  array->add(Layer::create());
  EXPECT_EQ(ScrollLayer::create(array, kWidthOffset)->getPageCount(), 2u);
}

TEST_F(ScrollLayerTest, MoveToPageTakesPointThreeSecondsAndReportsOnceSettled) {
  ScrollLayer* layer = addPager(3);
  layer->moveToPage(2);
  // The page number changes as soon as the move is ordered; only the delegate has to wait for the
  // end.
  EXPECT_EQ(layer->getCurrentScreen(), 2u);
  // After 17 of 18 frames the layer is still to the right of its goal, and nothing may have been
  // reported.
  step(kMoveFrames - 1);
  EXPECT_TRUE(delegate.settled.empty());
  EXPECT_GT(layer->getPositionX(), -2 * kDistance);
  step(1);
  EXPECT_EQ(delegate.settled, (std::vector<unsigned>{2}));
  EXPECT_FLOAT_EQ(layer->getPositionX(), -2 * kDistance);
}

TEST_F(ScrollLayerTest, PageNumbersPastTheEndAreIgnored) {
  ScrollLayer* layer = addPager(2);
  layer->moveToPage(1);
  step(kMoveFrames);
  // Pages 0 and 1 exist. 2 is the first number past the end, and UINT_MAX would wrap to 0 if a
  // check added 1 to it.
  for (unsigned page : {2u, 7u, UINT_MAX}) {
    layer->moveToPage(page);
    step(kMoveFrames);
    EXPECT_EQ(layer->getCurrentScreen(), 1u) << page;
    EXPECT_FLOAT_EQ(layer->getPositionX(), -kDistance) << page;
  }
  // The ignored calls must not report anything either, so only the first move is listed.
  EXPECT_EQ(delegate.settled, (std::vector<unsigned>{1}));
}

TEST_F(ScrollLayerTest, ANewMoveReplacesTheOneUnderWay) {
  ScrollLayer* layer = addPager(3);
  layer->moveToPage(2);
  step(5);
  layer->moveToPage(1);
  step(kMoveFrames);
  // The first move was stopped after 5 frames, so page 2 is never reported.
  EXPECT_EQ(delegate.settled, (std::vector<unsigned>{1}));
  EXPECT_FLOAT_EQ(layer->getPositionX(), -kDistance);
}

TEST_F(ScrollLayerTest, ASwipeTurnsOnlyPastTheThresholdAndOnlyToAPageThatExists) {
  struct Case {
    unsigned from;
    float dx;
    unsigned to;
  };
  const float past = ScrollLayer::kPageChangeDistance + 5;
  const float short_of = ScrollLayer::kPageChangeDistance - 5;
  // A negative dx is a finger moving left, which leads to the next page. {0, past, 0} and {2,
  // -past, 2} pull towards pages that do not exist, and the short_of cases stay 5 points below the
  // threshold. The turn is judged on the whole travel, as the second half of the drag alone covers
  // only half of dx.
  const Case cases[] = {
      {0, -past, 1}, {0, -short_of, 0}, {0, past, 0},  {1, past, 0},
      {1, -past, 2}, {1, short_of, 1},  {2, -past, 2}, {2, past, 1},
  };
  for (const Case& c : cases) {
    // Removes the pager of the previous case, so it cannot take the touches or report to the
    // shared delegate.
    scene->removeAllChildrenWithCleanup(true);
    ScrollLayer* layer = addPager(3);
    layer->moveToPage(c.from);
    step(kMoveFrames);
    // Drops the report of the move that brought the pager to its starting page.
    delegate.settled.clear();
    drag(c.dx);
    step(kMoveFrames);
    EXPECT_EQ(layer->getCurrentScreen(), c.to) << c.from << " by " << c.dx;
    EXPECT_FLOAT_EQ(layer->getPositionX(), -static_cast<float>(c.to) * kDistance) << c.from << " by " << c.dx;
    // A swipe that turns no page still settles, and reports the page it came back to.
    EXPECT_EQ(delegate.settled, (std::vector<unsigned>{c.to})) << c.from << " by " << c.dx;
  }
}

TEST_F(ScrollLayerTest, AFingerThatHardlyMovesLeavesThePagesAlone) {
  ScrollLayer* layer = addPager(2);
  // One point below the distance at which a slide starts, so the touch never becomes a drag.
  drag(ScrollLayer::kSlideStartDistance - 1);
  step(kMoveFrames);
  EXPECT_EQ(delegate.started, 0);
  EXPECT_TRUE(delegate.settled.empty());
  EXPECT_FLOAT_EQ(layer->getPositionX(), 0);
}

TEST_F(ScrollLayerTest, DraggedPagesFollowTheFingerUpToTheMarginOffset) {
  ScrollLayer* layer = addPager(2);
  layer->setMarginOffset(40);
  host.touchDown(1, {240, 160});
  step(1);
  host.touchMove(1, {220, 160});  // starts the drag
  step(1);
  EXPECT_EQ(delegate.started, 1);
  host.touchMove(1, {140, 170});
  step(1);
  // Travel is counted from where the drag started, not from the touch-down: 140 - 220 = -80. The
  // 10 points of vertical movement have no effect.
  EXPECT_FLOAT_EQ(layer->getPositionX(), -80);
  host.touchMove(1, {400, 160});  // beyond the first page
  step(1);
  // The finger asks for 400 - 220 = 180, but the first page may be pulled only 40 points past its
  // place.
  EXPECT_FLOAT_EQ(layer->getPositionX(), 40);
  host.touchMove(1, {-600, 160});  // beyond the last page
  step(1);
  // The finger asks for -600 - 220 = -820. The last page rests at -390, so the limit is -390 - 40
  // = -430.
  EXPECT_FLOAT_EQ(layer->getPositionX(), -kDistance - 40);
  EXPECT_EQ(delegate.started, 1);
  EXPECT_TRUE(delegate.settled.empty());
}

TEST_F(ScrollLayerTest, ADragStopsAMoveUnderWayAndItsLiftingDecides) {
  ScrollLayer* layer = addPager(3);
  layer->moveToPage(1);
  // Stops a third of the way through the 18 frames, so the move is still running when the finger
  // comes down.
  step(6);
  host.touchDown(1, {240, 160});
  host.touchMove(1, {220, 160});
  host.touchMove(1, {180, 160});
  step(1);
  const float held = layer->getPositionX();
  step(kMoveFrames);  // the finger rests: the pages stay under it
  // A move that was still running would have carried the pages on during these 18 frames.
  EXPECT_FLOAT_EQ(layer->getPositionX(), held);
  EXPECT_TRUE(delegate.settled.empty());
  host.touchUp(1, {180, 160});
  step(kMoveFrames + 1);
  // The current page became 1 when the move was ordered, so the 60-point swipe to the left leads
  // to 2. The interrupted move to 1 is never reported.
  EXPECT_EQ(delegate.settled, (std::vector<unsigned>{2}));
  EXPECT_FLOAT_EQ(layer->getPositionX(), -2 * kDistance);
}

TEST_F(ScrollLayerTest, ACancelledDragSettlesBack) {
  ScrollLayer* layer = addPager(2);
  TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
  GLView* view = Director::shared()->getOpenGLView();
  // The touch is handed straight to the dispatcher, which works in view coordinates, so design
  // points are converted first. adopt() takes over the reference from new.
  Ref<Touch> touch = Ref<Touch>::adopt(new Touch(1, view->designToView({240, 160})));
  dispatcher->touchesBegan({touch.get()});
  for (float x : {220.0f, 100.0f}) {
    touch->moveTo(view->designToView({x, 160}));
    dispatcher->touchesMoved({touch.get()});
  }
  // The drag starts at 220, so the finger at 100 has moved the layer by 100 - 220 = -120.
  EXPECT_FLOAT_EQ(layer->getPositionX(), -120);
  dispatcher->touchesCancelled({touch.get()});
  step(kMoveFrames);
  // The finger travelled 140 points, more than the 60 that turned a page in the test above, but a
  // cancelled touch goes back to page 0.
  EXPECT_EQ(delegate.settled, (std::vector<unsigned>{0}));
  EXPECT_FLOAT_EQ(layer->getPositionX(), 0);
}

TEST_F(ScrollLayerTest, ALayerUnderAHiddenParentTakesNoSwipes) {
  Layer* holder = Layer::create();
  scene->addChild(holder);
  ScrollLayer* layer = ScrollLayer::create(pageArray(2), kWidthOffset);
  holder->addChild(layer);
  // The pager itself stays visible, so it has to look at its parents before it takes a touch.
  holder->setVisible(false);
  layer->setDelegate(&delegate);
  drag(-200);
  step(kMoveFrames);
  EXPECT_EQ(delegate.started, 0);
  EXPECT_FLOAT_EQ(layer->getPositionX(), 0);
}

TEST_F(ScrollLayerTest, DotsStayAtTheIndicatorPositionAndMarkThePageShown) {
  Layer* holder = Layer::create();
  holder->setPosition(50, 30);
  scene->addChild(holder);
  ScrollLayer* layer = ScrollLayer::create(pageArray(3), kWidthOffset);
  holder->addChild(layer);
  layer->setPagesIndicatorPosition({150, -30});
  // Shifts the pager by -780, which the dots must not follow.
  layer->moveToPage(2);
  step(kMoveFrames + 1);

  const std::vector<Quad> found = dots();
  ASSERT_EQ(found.size(), 3u);
  for (std::size_t i = 0; i < found.size(); ++i) {
    // Corners 0 and 3 lie opposite each other, so their mean is the centre of the dot and their
    // difference its size.
    const Vertex& lowLeft = found[i].v[0];
    const Vertex& upRight = found[i].v[3];
    const float centreX = (lowLeft.x + upRight.x) / 2;
    // The indicator position counts from the holder: 50 + 150 = 200 across and 30 - 30 = 0 up. The
    // middle dot lies at 200, the others one spacing to either side.
    EXPECT_FLOAT_EQ(centreX, 50 + 150 + (static_cast<float>(i) - 1) * PageDots::kSpacing) << i;
    EXPECT_FLOAT_EQ((lowLeft.y + upRight.y) / 2, 30 - 30) << i;
    EXPECT_FLOAT_EQ(upRight.x - lowLeft.x, PageDots::kDotSize) << i;
    // Only the dot of page 2 is fully opaque.
    EXPECT_EQ(lowLeft.color.a, i == 2 ? 255 : PageDots::kFaintOpacity) << i;
  }
}

}  // namespace
