/*
 * Fills table cells from the list that tableIndex selects and acts on their buttons through the
 * item's tag. Switching lists runs in a chain: setTableData changes the index, showCellScaleOutIn
 * shrinks the visible parts and schedules endCellScaleOutIn, and that reloads the table and calls
 * showCellScaleInOut to grow the new cells. The delays build up child by child, which makes the
 * animation run through the rows as a wave.
 */
#include "TXLibrary/menu/TXShopTableLayer.h"

#include <algorithm>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TLAlert.h"
#include "TXLibrary/menu/TXCellParts.h"
#include "TXLibrary/menu/TXRowText.h"
#include "TXLibrary/menu/TXShopItems.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/MenuItemLabel.h"

namespace {

// The nodes of a cell child that the row animation scales: a button's menu stands for its
// items, any other child for itself.
std::vector<eng::Node*> animatedParts(eng::Node* child) {
  std::vector<eng::Node*> parts;
  if (child->getTag() == kCellButtonMenuTag) {
    for (const auto& item : child->getChildren()) parts.push_back(item.get());
  } else {
    parts.push_back(child);
  }
  return parts;
}

// The motion takes 0.3 s after the delay: with a delay of 0.04 s the part peaks at 0.14 s and is
// at endScale at 0.34 s.
eng::FiniteTimeAction* popThenScaleTo(float delay, float endScale) {
  return eng::Sequence::create({eng::DelayTime::create(delay), eng::ScaleTo::create(0.1f, 1.3f),
                                eng::ScaleTo::create(0.2f, endScale)});
}

// The gem pack's purchase type, or 0 for an item that buys nothing.
int purchaseTypeOf(int itemTag) {
  // Tag 1002 gives 2002, while the trades 1004 to 1006 give 0. No gem pack can give 0, so callers
  // can use the result as a condition.
  return itemTag >= 1000 && itemTag <= 1003 ? 2000 + (itemTag - 1000) : 0;
}

}  // namespace

bool TXShopTableLayer::initWithSizeRect(const eng::Rect& rect) {
  if (!Layer::init()) return false;
  viewRect = rect;
  // The index and the lists are set before the table view is made, so that cells asked for from
  // then on find their items.
  tableIndex = 0;
  initTableData();
  // The bottom 30 points of the area stay free below the list.
  createTableView({rect.size.width, rect.size.height - 30}, {rect.origin.x, rect.origin.y + 30});
  return true;
}

void TXShopTableLayer::initTableData() {
  tableData = makeShopItemLists();
}

void TXShopTableLayer::setTableData(int list) {
  // The index changes at once, but the table is reloaded only in endCellScaleOutIn.
  tableIndex = list;
  showCellScaleOutIn();
}

eng::Size TXShopTableLayer::cellSizeForTable(eng::TableView*) {
  return {kCellWidth, kCellHeight};
}

eng::TableViewCell* TXShopTableLayer::tableWithCellAtIndex(eng::TableView* table, unsigned idx) {
  eng::TableViewCell* cell = emptyCell(table);
  const eng::Dictionary* item = rowAt(static_cast<int>(idx));
  if (item == nullptr) return cell;
  // For the shop panel's area, which starts at (0, 0), this is (-20, 20).
  const eng::Point base{viewRect.origin.x - 20, viewRect.origin.y + 20};
  eng::Sprite* background = eng::Sprite::create("cell_icon_bg.png");
  background->setPosition(base);
  cell->addChild(background);
  // Only the exact text "0" shows the picture; a missing value reads as empty text and leaves it
  // out too.
  if (rowText(item, "item_hidden") == "0") {
    // A picture that cannot be loaded is left out; the background still shows.
    if (eng::Sprite* picture = eng::Sprite::createIfLoadable(rowText(item, "item_file_path"))) {
      picture->setPosition(base);
      cell->addChild(picture, 0, kItemPictureTag);
    }
  }
  addCellTexts(cell, base, rowText(item, "item_title"), rowText(item, "item_explain"), {220, 220, 220});
  // The title decides the button's text, so renaming "Trade" in the item lists would turn those
  // buttons into "Buy".
  const char* buttonText = rowText(item, "item_title") == "Trade" ? "Trade" : "Buy";
  addCellButton(cell, base, this, eng::menuHandler(&TXShopTableLayer::onCellItem), static_cast<int>(idx),
                buttonText);
  return cell;
}

void TXShopTableLayer::onCellItem(eng::Object* sender) {
  // The single items of lists 1 and 2 have buttons as well, but these stop here.
  if (tableIndex != 0) return;
  const eng::Dictionary* item = rowOfSender(sender);
  if (item == nullptr) return;
  const int itemTag = rowInt(item, "item_tag");
  // Trades 1004 and 1005 match neither branch, so their buttons do nothing.
  if (const int type = purchaseTypeOf(itemTag)) {
    TXConnector::shared()->purchaseToType(type);
  } else if (itemTag == 1006) {
    showTestAlert();
  }
}

void TXShopTableLayer::showTestAlert() {
  const eng::MenuHandler handler = eng::menuHandler(&TXShopTableLayer::onAlertItem);
  eng::MenuItemLabel* send =
      eng::MenuItemLabel::create(eng::LabelTTF::create("Send", "regular", 18), this, handler);
  eng::MenuItemLabel* cancel =
      eng::MenuItemLabel::create(eng::LabelTTF::create("Cancel", "regular", 18), this, handler);
  // The dialog takes its cancel item first: "Cancel" goes there and "Send" names Confirm.
  TLAlert::alert("asdfasdf", "test", "test title", cancel, send);
}

void TXShopTableLayer::onAlertItem(eng::Object*) {}

void TXShopTableLayer::showCellScaleOutIn() {
  if (tableView == nullptr) return;
  float delay = 0;
  for (eng::TableViewCell* cell : tableView->getCellsInUse()) {
    for (const auto& child : cell->getChildren()) {
      for (eng::Node* part : animatedParts(child.get())) part->runAction(popThenScaleTo(delay, 0));
      // The step comes after the whole child, so the items of a button menu move together.
      delay += 0.02f;
    }
  }
  // With 10 children the last starts at 0.18 s and the call comes at 0.22 s, so the reload does
  // not wait for the last 0.3 s shrink to finish. With no visible cells it comes after 0.02 s.
  schedule(&TXShopTableLayer::endCellScaleOutIn, delay + 0.02f);
}

void TXShopTableLayer::endCellScaleOutIn(float) {
  // A scheduled method keeps being called, so it is taken off here to run once per switch.
  unschedule(&TXShopTableLayer::endCellScaleOutIn);
  if (tableView == nullptr) return;
  tableView->reloadData();
  // Scrolling can change which cells are in use, so it comes before the growing animation collects
  // them.
  tableView->scrollToTop();
  showCellScaleInOut();
}

void TXShopTableLayer::showCellScaleInOut() {
  if (tableView == nullptr) return;
  std::vector<eng::TableViewCell*> cells = tableView->getCellsInUse();
  // The copy is reversed, so the wave starts at the other end from the shrinking one and the
  // table's own order stays untouched.
  std::reverse(cells.begin(), cells.end());
  float delay = 0;
  for (eng::TableViewCell* cell : cells) {
    for (const auto& child : cell->getChildren()) {
      for (eng::Node* part : animatedParts(child.get())) {
        // Without this the part would stand at full size until its delay is over.
        part->setScale(0);
        part->runAction(popThenScaleTo(delay, 1.0f));
      }
      delay += 0.04f;
    }
  }
}
