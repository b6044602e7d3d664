/*
 * Shows the connector's friends as table rows. initTableData turns the friend records into row
 * dictionaries, and tableWithCellAtIndex draws a cell from its row alone, so a change to a row
 * shows when the cell is next built. The row index goes along with each check box and message
 * button, and the handlers use it to get back to the row. A ticked box is written both to the game
 * database and to the row.
 */
#include "TXLibrary/menu/TXFriendsTableLayer.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/menu/TXFriendRow.h"
#include "TXLibrary/menu/TXRowText.h"
#include "TXLibrary/menu/TXSpriteCheckBox.h"
#include "TXLibrary/menu/TXWritablePicture.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kFont = "regular";
constexpr const char* kLogTag = "TXFriendsTableLayer";

eng::LabelTTF* addLabel(eng::Node* cell, const std::string& text, float size, eng::Point position) {
  eng::LabelTTF* label = eng::LabelTTF::create(text, kFont, size);
  label->setAnchorPoint({0, 0});
  label->setPosition(position);
  cell->addChild(label);
  return label;
}

// x of a label that follows `before` on its line. The base x is added to a position that
// already holds it, and `back` points are taken off again: with base x 50, taking back 38
// leaves a gap of 12 points after the end of `before`, taking back 40 a gap of 10.
float after(const eng::LabelTTF* before, float baseX, float back) {
  // With base x 50, a name at x 90 that is 100 wide and 38 taken back, this gives 50 + 90 + 100 -
  // 38 = 202, which is 12 past the name's end at 190.
  return baseX + before->getPositionX() + before->getContentSize().width - back;
}

}  // namespace

bool TXFriendsTableLayer::initWithSizeRect(const eng::Rect& rect) {
  // On false the friends panel drops this list and does without it.
  if (!initWaiting(rect)) return false;
  isMessageButton = false;
  initTableData();
  return true;
}

void TXFriendsTableLayer::onEnter() {
  TXWaitingTableLayer::onEnter();
  // Asks for the friends again each time the layer comes on stage, so the list is not left as it
  // was at creation.
  TXConnector::shared()->reloadFriends();
}

void TXFriendsTableLayer::loopTableDataCheck(float dt) {
  // Adds a log line; the check itself is the base class's.
  eng::logf("[loop] tableDataCheck");
  TXWaitingTableLayer::loopTableDataCheck(dt);
}

eng::Array* TXFriendsTableLayer::awaitedList() {
  // The same list that initTableData reads, so waiting and filling look at one source.
  return TXConnector::shared()->getFriendDicArray();
}

void TXFriendsTableLayer::initTableData() {
  // The table data is an array that holds one array of rows. With no friends that inner array is
  // still added, only empty, so an existing view reloads to no rows, while a first view is not
  // created until there is a friend to show.
  tableData = eng::Array::create();
  eng::Array* rows = eng::Array::create();
  eng::Array* friends = TXConnector::shared()->getFriendDicArray();
  if (friends != nullptr && !friends->empty()) {
    // Read once, so all rows of one build are compared with the same score.
    const int personal = TXConnector::shared()->getPersonalHighScore();
    for (const auto& item : *friends) {
      const auto* record = dynamic_cast<const eng::Dictionary*>(item.get());
      if (record == nullptr) {
        eng::logMessage(eng::LogPriority::Warn, kLogTag, "a friend entry that is not a record is left out");
        // A skipped entry shifts the rows after it, so a row index is not an index into the
        // connector's list.
        continue;
      }
      rows->add(makeFriendRow(record, personal));
    }
  }
  // Must come before the reload, which asks for cells built from this data.
  tableData->add(rows);
  if (tableView != nullptr) {
    // The view still counts the old rows: reload so that it shows exactly the new ones.
    tableView->reloadData();
  } else if (friends != nullptr && !friends->empty()) {
    createTableView(viewRect.size, viewRect.origin);
  }
}

eng::Size TXFriendsTableLayer::cellSizeForTable(eng::TableView*) {
  return {kCellWidth, kCellHeight};
}

eng::TableViewCell* TXFriendsTableLayer::tableWithCellAtIndex(eng::TableView* table, unsigned idx) {
  eng::TableViewCell* cell = emptyCell(table);
  const eng::Dictionary* row = rowAt(static_cast<int>(idx));
  // An index without a row gives a blank cell.
  if (row == nullptr) return cell;
  // For a view at the origin the base point is (50, 20), and the parts below are placed from it.
  const eng::Point base{viewRect.origin.x + 50, viewRect.origin.y + 20};
  addPictures(cell, row, base);
  addTexts(cell, row, base);
  // A friend without a score gets no check box, so onCheckBox finds none in such a cell.
  if (rowHolds(row, "highScore")) addCheckBox(cell, row, base, static_cast<int>(idx));
  if (isMessageButton) addMessageButton(cell, static_cast<int>(idx));
  return cell;
}

void TXFriendsTableLayer::addPictures(eng::TableViewCell* cell, const eng::Dictionary* row, eng::Point base) {
  const eng::Point position{base.x, base.y + 17};
  eng::Sprite* placeholder = eng::Sprite::create("mm_friends_profile.png");
  placeholder->setPosition(position);
  cell->addChild(placeholder, 0, kPictureTag);
  // The friend's own picture, a file named after the id, is added after the placeholder at the
  // same z and so covers it. Without a usable file the placeholder is what shows.
  if (eng::Sprite* picture = spriteFromWritableFile(rowText(row, "id") + ".jpg")) {
    picture->setPosition(position);
    picture->setScale(0.68f);
    cell->addChild(picture, 0, kPictureTag);
  }
}

void TXFriendsTableLayer::addTexts(eng::TableViewCell* cell, const eng::Dictionary* row, eng::Point base) {
  // The cell has two lines of text: from base (50, 20), the name and online state stand at y 35,
  // the result, score and rank at y 15.
  eng::LabelTTF* name = addLabel(cell, rowText(row, "name"), 20, {base.x + 40, base.y + 15});
  eng::LabelTTF* online = addLabel(cell, "offline", 14, {after(name, base.x, 38), base.y + 15});
  online->setColor({160, 160, 160});
  if (rowInt(row, "online") != 0) {
    online->setString("online");
    online->setColor({70, 255, 70});
  }

  const std::string winLose = rowText(row, "win_lose");
  // Created even when the text is empty, because the score label is placed from its end. The last
  // played game takes its place when there is no win or loss to show.
  eng::LabelTTF* result = addLabel(cell, winLose, 14, {base.x + 40, base.y - 5});
  if (winLose == "Winner") {
    result->setColor({255, 50, 50});
  } else if (winLose == "Loser") {
    result->setColor({70, 70, 255});
  } else if (rowHolds(row, "lastPlayedGame")) {
    result->setString("Played Game : " + rowText(row, "lastPlayedGame"));
    result->setColor({210, 210, 210});
  }

  if (rowHolds(row, "highScore") && rowHolds(row, "rank")) {
    // Placed after the result has its final text, since setString changes the width measured here;
    // the rank in turn is measured from the score.
    eng::LabelTTF* score = addLabel(cell, "High Score : " + rowText(row, "highScore"), 14,
                                    {after(result, base.x, 40), base.y - 5});
    addLabel(cell, "Rank : " + rowText(row, "rank"), 14, {after(score, base.x, 40), base.y - 5});
  }
}

void TXFriendsTableLayer::addCheckBox(eng::TableViewCell* cell, const eng::Dictionary* row, eng::Point base,
                                      int idx) {
  TXSpriteCheckBox* box = TXSpriteCheckBox::node();
  if (box == nullptr) return;
  // `idx` goes in with the target so that onCheckBox can read it back as the sender's tag.
  box->initWithTarget(this, eng::menuHandler(&TXFriendsTableLayer::onCheckBox), rowInt(row, "check_box") != 0,
                      idx);
  box->setAnchorPoint({0.5f, 0.5f});
  box->setPosition(base.x + 390, base.y + 17);
  cell->addChild(box, 0, kCheckBoxTag);
}

void TXFriendsTableLayer::addMessageButton(eng::TableViewCell* cell, int idx) {
  eng::MenuItemImage* button = eng::MenuItemImage::create("friends_message_btn.png", {}, this,
                                                          eng::menuHandler(&TXFriendsTableLayer::onMessage));
  button->setTag(idx);
  eng::Menu* menu = eng::Menu::create(button);
  menu->setPosition(200, 37);
  cell->addChild(menu);
  // Slides from x 200 to 350 in 0.3 s, fast at first and then slowing. It runs whenever the cell
  // is built, so also when a row scrolls back into view.
  menu->runAction(eng::EaseOut::create(eng::MoveTo::create(0.3f, {350, 37}), 3));
}

void TXFriendsTableLayer::onMessage(eng::Object* sender) {
  // A sender that leads to no row is ignored.
  if (const eng::Dictionary* row = rowOfSender(sender))
    TXConnector::shared()->messegeToUserId(rowText(row, "id"));
}

void TXFriendsTableLayer::onCheckBox(eng::Object* sender) {
  eng::Dictionary* row = rowOfSender(sender);
  if (row == nullptr || tableView == nullptr) return;
  const int idx = dynamic_cast<eng::Node*>(sender)->getTag();
  eng::TableViewCell* cell = tableView->cellAtIndex(static_cast<unsigned>(idx));
  // Looks the box up through the cell now showing the row, as cells are rebuilt and no pointer to
  // a box is kept.
  auto* box = cell != nullptr ? dynamic_cast<TXSpriteCheckBox*>(cell->getChildByTag(kCheckBoxTag)) : nullptr;
  if (box == nullptr) {
    // Leaves before anything is stored, so the database and the row keep agreeing with each other.
    eng::logTagged(eng::LogPriority::Warn, kLogTag, "onCheckBox: row %d shows no check box", idx);
    return;
  }
  box->setCheckBox(!box->getIsCheckBox());
  // Stored after the flip, so a box that was ticked saves false. The database copy is what
  // makeFriendRow reads when the rows are made anew; the row's copy below serves cells rebuilt
  // until then.
  TXDBManager::shared()->setPlayerID(rowText(row, "id"), box->getIsCheckBox());
  // A cell rebuilt later (scrolled back, message buttons switched) shows the same state.
  setRowText(row, "check_box", box->getIsCheckBox() ? "1" : "0");
}
