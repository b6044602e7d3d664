// The table view: visible rows only, cell reuse, dragging, taps, reloads and clipping.
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Drives a table of 70-point rows through scrolling, tapping and reloading. Rows is data source
// and delegate at once: it counts cells made and reused, and logs the rows touched and removed.
// The fixture shows ten rows in a view 160 points high, scrolled to the top. Tests then move the
// table by touches or setScrollY and compare the rows in use with the offset.
class Rows : public TableViewDataSource, public TableViewDelegate {
 public:
  unsigned count = 10;
  int created = 0;
  int reused = 0;
  std::vector<unsigned> touched;
  std::vector<unsigned> removed;
  Size cellSizeForTable(TableView*) override { return {480, 70}; }
  unsigned numberOfCellsInTableView(TableView*) override { return count; }
  TableViewCell* tableWithCellAtIndex(TableView* table, unsigned) override {
    // A cell that has left the view is preferred to a new one. Neither branch sets an index; the
    // table does that, and getIdx() reports it later.
    if (TableViewCell* cell = table->dequeueCell()) {
      ++reused;
      return cell;
    }
    ++created;
    return TableViewCell::create();
  }
  void tableWithCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
  void cellRemoved(TableView*, TableViewCell* cell) override { removed.push_back(cell->getIdx()); }
};

class TableViewTest : public tumbleroo::test::EngineTest {
 protected:
  TableView* table = nullptr;
  Rows rows;
  void SetUp() override {
    EngineTest::SetUp();
    Scene* scene = Scene::create();
    table = TableView::create(&rows, {480, 160});
    table->setDelegate(&rows);
    table->setPosition(0, 0);
    scene->addChild(table);
    table->reloadData();
    table->scrollToTop();
    runScene(scene);
  }
  std::vector<unsigned> rowsInUse() const {
    std::vector<unsigned> out;
    for (TableViewCell* cell : table->getCellsInUse()) out.push_back(cell->getIdx());
    return out;
  }
};

TEST_F(TableViewTest, OnlyVisibleRowsHaveCellsAndRowZeroIsAtTheTop) {
  EXPECT_EQ(rowsInUse(), (std::vector<unsigned>{0, 1, 2}));  // 160 points of 70-point rows
  // y grows upward, so the top row's lower edge lies at 160 - 70 = 90.
  EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), 90);
  // A row that is out of view has no cell, and asking for it gives null.
  EXPECT_EQ(table->cellAtIndex(5), nullptr);
}

TEST_F(TableViewTest, DraggingScrollsAndReusesCellsThatLeave) {
  host.touchDown(0, {240, 20});
  host.touchMove(0, {240, 160});  // drag up by 140 points: rows 2..4 show
  host.touchUp(0, {240, 160});
  step(1);
  EXPECT_FLOAT_EQ(table->getScrollY(), 140);
  EXPECT_EQ(rowsInUse(), (std::vector<unsigned>{2, 3, 4}));
  // Row 2 was in view before and after the drag, so it keeps its cell. Rows 1 and 0 give theirs
  // up, and the new rows 3 and 4 take them over, which makes two reuses.
  EXPECT_EQ(rows.removed, (std::vector<unsigned>{1, 0}));
  EXPECT_EQ(rows.reused, 2);
  EXPECT_TRUE(rows.touched.empty());  // a drag is not a tap
}

TEST_F(TableViewTest, ScrollingStopsAtBothEnds) {
  table->setScrollY(-50);
  EXPECT_FLOAT_EQ(table->getScrollY(), 0);
  table->setScrollY(10000);
  // The offset runs from 0 to the height of the rows less that of the view: 700 - 160 = 540.
  EXPECT_FLOAT_EQ(table->getScrollY(), 10 * 70 - 160);
  EXPECT_EQ(rowsInUse().back(), 9u);
}

TEST_F(TableViewTest, ATapReachesTheRowUnderTheFinger) {
  host.tap({100, 100});    // row 0 spans y 90..160
  // Row 2 spans y -50..20, so a tap at y 10 hits the strip that shows.
  host.tap({100, 10}, 1);  // row 2 shows its top 20 points
  step(1);
  EXPECT_EQ(rows.touched, (std::vector<unsigned>{0, 2}));
}

TEST_F(TableViewTest, ReloadingWithFewerRowsKeepsViewAndRowsInAgreement) {
  table->setScrollY(400);
  rows.count = 2;
  table->reloadData();
  // Two rows are 140 points high, less than the view's 160. The old offset of 400 has no place any
  // more and falls back to 0.
  EXPECT_FLOAT_EQ(table->getScrollY(), 0);
  EXPECT_EQ(rowsInUse(), (std::vector<unsigned>{0, 1}));
  rows.count = 0;
  table->reloadData();
  EXPECT_TRUE(rowsInUse().empty());
}

// Rows are cut off above and below the view, not at its sides: the panels place row pictures
// to the left of their lists.
TEST_F(TableViewTest, DrawingIsClippedToTheViewsHeightAcrossTheWindow) {
  // Taken before the removal, because the table has no parent to ask afterwards.
  Node* scene = table->getParent();
  table->removeFromParentAndCleanup(true);
  table = TableView::create(&rows, {350, 160});
  table->setPosition(140, 30);
  scene->addChild(table);
  table->reloadData();
  step(1);
  const auto& commands = Director::shared()->getDrawList().commands();
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands.front().kind, DrawCommand::Kind::ClipBegin);
  // The sides come from the window, x 0 and width 480, not from the table's 140 and 350. Bottom
  // and height are the table's own.
  EXPECT_EQ(commands.front().clip, (Rect{0, 30, 480, 160}));
  EXPECT_EQ(commands.back().kind, DrawCommand::Kind::ClipEnd);
}

}  // namespace
