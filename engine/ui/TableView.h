#pragma once
// A vertical single-column scroll view over rows that a data source builds, reusing cells that
// scroll out of sight. Row 0 is at the top. Dragging scrolls; a touch that hardly moves is a tap
// on the row under it. What lies above or below the view rectangle is clipped.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {

class TableView;

class TableViewCell : public Node {
 public:
  static TableViewCell* create();  // autoreleased
  unsigned getIdx() const { return idx_; }
  void setIdx(unsigned idx) { idx_ = idx; }

 private:
  unsigned idx_ = 0;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  // Size of every cell in points.
  virtual Size cellSizeForTable(TableView* table) = 0;
  // The filled cell for a row; take a free one with dequeueCell() when there is one.
  virtual TableViewCell* tableWithCellAtIndex(TableView* table, unsigned idx) = 0;
  virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;
  virtual void tableWithCellTouched(TableView* table, TableViewCell* cell) = 0;
  // The cell leaves use (scrolled out or reloaded) and waits to be reused.
  virtual void cellRemoved(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public Layer {
 public:
  // viewSize: the visible rectangle in points, from the view's lower-left corner.
  static TableView* create(TableViewDataSource* dataSource, Size viewSize);
  bool initWithViewSize(Size viewSize);

  void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  Size getViewSize() const { return viewSize_; }

  // Asks the data source again for the row count and rebuilds every visible cell.
  void reloadData();
  // Shows row 0 at the top.
  void scrollToTop();
  // A free cell to fill, or none.
  TableViewCell* dequeueCell();
  // The cell showing the row, or none when that row is not in use.
  TableViewCell* cellAtIndex(unsigned idx) const;
  // The cells in use, in the order the view keeps them (by row).
  std::vector<TableViewCell*> getCellsInUse() const;
  // Distance scrolled down from the top, in points (0 at the top).
  float getScrollY() const { return scrollY_; }
  void setScrollY(float y);

  void registerWithTouchDispatcher() override;
  void visit(const RenderState& parent) override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

  // A touch that moves less than this (points) is a tap on its row.
  static constexpr float kTapSlop = 10;

 private:
  float contentHeight() const;
  float maxScroll() const;
  void layoutVisibleCells();
  void recycle(std::size_t slot);
  bool containsWorldPoint(Point world) const;

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  Size viewSize_;
  Size cellSize_;
  unsigned rows_ = 0;
  float scrollY_ = 0;
  std::vector<Ref<TableViewCell>> inUse_;  // sorted by row
  std::vector<Ref<TableViewCell>> free_;
  Touch* tracking_ = nullptr;
  Point touchStart_;
  float scrollAtStart_ = 0;
  bool dragged_ = false;
};

}  // namespace eng
