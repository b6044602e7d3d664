/*
 * Answers the table view from tableData in two checked steps: shownList picks a list from the
 * outer array, and rowAt picks a row from that list. rowOfSender goes the other way, from a
 * touched button's tag to its row. tableData should be filled before createTableView, which loads
 * the rows at once.
 */
#include "TXLibrary/menu/TXTableLayer.h"

#include "engine/platform/Log.h"

unsigned TXTableLayer::numberOfCellsInTableView(eng::TableView*) {
  const eng::Array* list = shownList();
  return list != nullptr ? static_cast<unsigned>(list->count()) : 0;
}

void TXTableLayer::tableWithCellTouched(eng::TableView*, eng::TableViewCell*) {}

void TXTableLayer::cellRemoved(eng::TableView*, eng::TableViewCell*) {}

eng::Array* TXTableLayer::shownList() const {
  // The sign is tested before the cast, since -1 as a size_t would become a huge index.
  if (!tableData || tableIndex < 0) return nullptr;
  return tableData->atAs<eng::Array>(static_cast<std::size_t>(tableIndex));
}

eng::Dictionary* TXTableLayer::rowAt(int idx) const {
  const eng::Array* list = shownList();
  eng::Dictionary* row =
      (list != nullptr && idx >= 0) ? list->atAs<eng::Dictionary>(static_cast<std::size_t>(idx)) : nullptr;
  if (row == nullptr)
    eng::logTagged(eng::LogPriority::Warn, "TXTableLayer", "no row %d in list %d", idx, tableIndex);
  return row;
}

eng::Dictionary* TXTableLayer::rowOfSender(eng::Object* sender) const {
  const auto* node = dynamic_cast<eng::Node*>(sender);
  return rowAt(node != nullptr ? node->getTag() : eng::kTagInvalid);
}

eng::TableViewCell* TXTableLayer::emptyCell(eng::TableView* table) {
  eng::TableViewCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
  if (cell == nullptr) cell = eng::TableViewCell::create();
  // A reused cell still holds the children of the row it showed before, and the new row would be
  // drawn over them.
  cell->removeAllChildrenWithCleanup(true);
  return cell;
}

void TXTableLayer::createTableView(eng::Size viewSize, eng::Point position) {
  tableView = eng::TableView::create(this, viewSize);
  if (tableView == nullptr) return;
  tableView->setDelegate(this);
  tableView->setAnchorPoint({0, 0});
  tableView->setPosition(position);
  addChild(tableView, 1);
  tableView->reloadData();
  // Scrolling comes after the reload, because where the top lies depends on the rows.
  tableView->scrollToTop();
}
