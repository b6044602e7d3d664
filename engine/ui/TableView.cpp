/*
 * Keeps cells just for the rows that the view touches and recycles the others. A new scroll offset
 * goes through setScrollY(), which clamps it and calls layoutVisibleCells(); that moves cells
 * between inUse_ and free_, asks the data source for missing rows and places the cells. Row count
 * and cell size are cached by reloadData(), so it has to run whenever the source's rows change,
 * and nothing shows before its first call. Touch handling follows one finger at a time, and a drag
 * feeds the same setScrollY().
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/DrawList.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

TableViewCell* TableViewCell::create() {
  return finishCreate(new TableViewCell(), true);
}

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
  auto* table = new TableView();
  table->setDataSource(dataSource);
  return finishCreate(table, table->initWithViewSize(viewSize));
}

bool TableView::initWithViewSize(Size viewSize) {
  if (!Layer::init()) return false;
  viewSize_ = viewSize;
  setContentSize(viewSize);
  setTouchEnabled(true);
  return true;
}

void TableView::registerWithTouchDispatcher() {
  Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

float TableView::contentHeight() const {
  return static_cast<float>(rows_) * cellSize_.height;
}
// Content shorter than the view gives 0 and so cannot scroll. Five rows of 100 points in a
// 300-point view give 200.
float TableView::maxScroll() const {
  return std::max(0.0f, contentHeight() - viewSize_.height);
}

void TableView::setScrollY(float y) {
  scrollY_ = std::clamp(y, 0.0f, maxScroll());
  layoutVisibleCells();
}

void TableView::scrollToTop() {
  setScrollY(0);
}

TableViewCell* TableView::dequeueCell() {
  if (free_.empty()) return nullptr;
  Ref<TableViewCell> cell = free_.back();
  free_.pop_back();
  // The caller refills it; keep it alive until the end of the frame.
  cell->retain();
  cell->autorelease();
  return cell.get();
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
  for (const auto& cell : inUse_) {
    if (cell->getIdx() == idx) return cell.get();
  }
  return nullptr;
}

std::vector<TableViewCell*> TableView::getCellsInUse() const {
  std::vector<TableViewCell*> cells;
  cells.reserve(inUse_.size());
  for (const auto& cell : inUse_) cells.push_back(cell.get());
  return cells;
}

void TableView::recycle(std::size_t slot) {
  // This reference holds the cell while it leaves inUse_ and the node tree. The delegate is told
  // last, when the cell is already in free_.
  Ref<TableViewCell> cell = inUse_[slot];
  inUse_.erase(inUse_.begin() + static_cast<std::ptrdiff_t>(slot));
  removeChild(cell.get(), true);
  free_.push_back(cell);
  if (delegate_) delegate_->cellRemoved(this, cell.get());
}

void TableView::reloadData() {
  while (!inUse_.empty()) recycle(inUse_.size() - 1);
  rows_ = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
  cellSize_ = dataSource_ ? dataSource_->cellSizeForTable(this) : Size{};
  // Fewer rows can leave the old offset past the new end, hence the clamp; otherwise a reload
  // keeps the scroll position.
  scrollY_ = std::clamp(scrollY_, 0.0f, maxScroll());
  layoutVisibleCells();
}

void TableView::layoutVisibleCells() {
  if (!dataSource_ || rows_ == 0 || cellSize_.height <= 0) {
    while (!inUse_.empty()) recycle(inUse_.size() - 1);
    return;
  }
  // Rows first to end - 1 touch the view. With 100-point cells, a 300-point view and scrollY_ 50,
  // first = floor(0.5) = 0 and end = ceil(3.5) = 4.
  const auto first = static_cast<unsigned>(std::max(0.0f, std::floor(scrollY_ / cellSize_.height)));
  const auto end = static_cast<unsigned>(
      std::min(static_cast<float>(rows_), std::ceil((scrollY_ + viewSize_.height) / cellSize_.height)));
  // Runs backwards because recycle() erases the slot and shifts the later ones. Doing this before
  // rows are fetched lets the data source dequeue the cells freed here.
  for (std::size_t i = inUse_.size(); i-- > 0;) {
    const unsigned idx = inUse_[i]->getIdx();
    if (idx < first || idx >= end) recycle(i);
  }
  for (unsigned idx = first; idx < end; ++idx) {
    if (cellAtIndex(idx)) continue;
    TableViewCell* cell = dataSource_->tableWithCellAtIndex(this, idx);
    // A row without a cell stays blank and is asked for again at the next layout.
    if (!cell) continue;
    cell->setIdx(idx);
    if (cell->getParent() != this) {
      cell->removeFromParentAndCleanup(false);
      addChild(cell);
    }
    // Inserting at the sorted place keeps the row order whether rows come in at the top or at the
    // bottom.
    auto pos = std::lower_bound(inUse_.begin(), inUse_.end(), idx,
                                [](const Ref<TableViewCell>& c, unsigned i) { return c->getIdx() < i; });
    inUse_.insert(pos, Ref<TableViewCell>(cell));
  }
  for (const auto& cell : inUse_) {
    // y grows upwards while rows count downwards. In a 300-point view with 100-point cells and
    // scrollY_ 50, row 0 has its top at 350 and sits at y = 250; row 3 sits at y = -50.
    const float top = viewSize_.height + scrollY_ - static_cast<float>(cell->getIdx()) * cellSize_.height;
    cell->setPosition(0, top - cellSize_.height);
  }
}

void TableView::visit(const RenderState& parent) {
  if (!isVisible()) return;
  if (!parent.list) {
    Layer::visit(parent);
    return;
  }
  // Rows scroll up and down, so what leaves the view above or below is cut off; sideways the
  // rows keep what they place beyond the view's edges (the panels put row pictures there).
  const Transform world = parent.world * nodeToParentTransform();
  const Rect view = world.apply(Rect{0, 0, viewSize_.width, viewSize_.height});
  const Size win = Director::shared()->getWinSize();
  parent.list->beginClip(Rect{0, view.origin.y, win.width, view.size.height});
  Layer::visit(parent);
  parent.list->endClip();
}

bool TableView::containsWorldPoint(Point world) const {
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return Rect{0, 0, viewSize_.width, viewSize_.height}.containsPoint(convertToNodeSpace(world));
}

bool TableView::touchBegan(Touch* touch) {
  // A second finger is refused while the first is tracked.
  if (tracking_ || !isRunning() || !containsWorldPoint(touch->getLocation())) return false;
  tracking_ = touch;
  touchStart_ = touch->getLocation();
  scrollAtStart_ = scrollY_;
  dragged_ = false;
  return true;
}

void TableView::touchMoved(Touch* touch) {
  if (touch != tracking_) return;
  const Point now = touch->getLocation();
  // Once set, dragged_ stays set, so a finger that returns to its start no longer counts as a tap.
  if (std::fabs(now.y - touchStart_.y) > kTapSlop || std::fabs(now.x - touchStart_.x) > kTapSlop)
    dragged_ = true;
  // A finger moving up pulls the rows up, showing rows further down.
  if (dragged_) setScrollY(scrollAtStart_ + (now.y - touchStart_.y));
}

void TableView::touchEnded(Touch* touch) {
  if (touch != tracking_) return;
  tracking_ = nullptr;
  if (dragged_ || !delegate_) return;
  const Point local = convertToNodeSpace(touch->getLocation());
  // The delegate may reload the rows: keep the cell alive through the call.
  for (const auto& cell : inUse_) {
    if (Rect{cell->getPosition(), cellSize_}.containsPoint(local)) {
      Ref<TableViewCell> keep = cell;
      delegate_->tableWithCellTouched(this, keep.get());
      // Leaving the loop here is required: a reload inside the delegate changes inUse_ under the
      // iteration.
      return;
    }
  }
}

void TableView::touchCancelled(Touch* touch) {
  if (touch == tracking_) tracking_ = nullptr;
}

}  // namespace eng
