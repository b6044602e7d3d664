/*
 * Supplies the more-games rows to the waiting table it derives from. awaitedList names the
 * database array to wait for, initTableData creates the table once that array has entries, and the
 * cell methods then build each row from its dictionary. A tap on a row's button leads back to the
 * same dictionary for the address.
 */
#include "TXLibrary/menu/TXMoreGamesTableLayer.h"

#include "TXLibrary/menu/TXCellParts.h"
#include "TXLibrary/menu/TXRowText.h"
#include "TXLibrary/menu/TXWebLink.h"
#include "TXLibrary/menu/TXWritablePicture.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/graphics/Sprite.h"

bool TXMoreGamesTableLayer::initWithSizeRect(const eng::Rect& rect) {
  return initWaiting(rect);
}

eng::Array* TXMoreGamesTableLayer::awaitedList() {
  return TXDBManager::shared()->getMoregamesDicArray();
}

void TXMoreGamesTableLayer::initTableData() {
  tableData = eng::Array::create();
  eng::Array* items = TXDBManager::shared()->getMoregamesDicArray();
  // The whole list goes in as a single element, not item by item.
  if (items != nullptr) tableData->add(items);
  // An existing table is kept, and an absent or empty list creates none. An area of 350 by 250
  // gives a table of 350 by 220.
  if (tableView != nullptr || items == nullptr || items->empty()) return;
  // The bottom 30 points of the area stay free below the list.
  createTableView({viewRect.size.width, viewRect.size.height - 30},
                  {viewRect.origin.x, viewRect.origin.y + 30});
}

eng::Size TXMoreGamesTableLayer::cellSizeForTable(eng::TableView*) {
  return {kCellWidth, kCellHeight};
}

eng::TableViewCell* TXMoreGamesTableLayer::tableWithCellAtIndex(eng::TableView* table, unsigned idx) {
  eng::TableViewCell* cell = emptyCell(table);
  const eng::Dictionary* item = rowAt(static_cast<int>(idx));
  if (item == nullptr) return cell;
  const eng::Point base{viewRect.origin.x - 20, viewRect.origin.y + 40};
  // Without a usable picture the row still gets its texts and button.
  if (eng::Sprite* picture = spriteFromWritableFile(rowText(item, "image"))) {
    picture->setPosition(base);
    picture->setScale(0.68f);
    cell->addChild(picture, 0, kPictureTag);
  }
  addCellTexts(cell, base, rowText(item, "title"), rowText(item, "explanation"), eng::Color3B{});
  // The row index goes along with the button so that onCellItem can get from the sender back to
  // the row.
  addCellButton(cell, base, this, eng::menuHandler(&TXMoreGamesTableLayer::onCellItem), static_cast<int>(idx),
                "Link");
  return cell;
}

void TXMoreGamesTableLayer::onCellItem(eng::Object* sender) {
  if (const eng::Dictionary* item = rowOfSender(sender)) openWebLink(rowText(item, "download"));
}
