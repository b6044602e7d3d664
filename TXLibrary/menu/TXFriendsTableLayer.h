#pragma once
// The friends list: one row per friend with picture, name, online state, a result line
// ("Winner", "Loser" or the last played game), high score and rank, a check box that decides
// whether the friend takes part in the score race, and optionally a message button.
#include "TXLibrary/menu/TXWaitingTableLayer.h"

class TXFriendsTableLayer : public TXWaitingTableLayer {
 public:
  static constexpr float kCellWidth = 480;  // points
  static constexpr float kCellHeight = 70;  // points
  static constexpr int kPictureTag = 1;
  static constexpr int kCheckBoxTag = 5;

  // Prepares the list for the area `rect` (points) and builds the rows at once when the
  // connector already holds friends.
  bool initWithSizeRect(const eng::Rect& rect);
  // Asks the platform to fetch the friends again, then polls.
  void onEnter() override;
  // Logs each poll.
  void loopTableDataCheck(float dt) override;
  // Builds the rows from the connector's friends; the first time there are friends, creates
  // the table view, and later rebuilds reload it.
  void initTableData() override;

  bool getIsMessageButton() const { return isMessageButton; }
  void setIsMessageButton(bool shown) { isMessageButton = shown; }

  eng::Size cellSizeForTable(eng::TableView* table) override;
  eng::TableViewCell* tableWithCellAtIndex(eng::TableView* table, unsigned idx) override;

  // A row's message button: the message action for that friend.
  void onMessage(eng::Object* sender);
  // A row's check box: flips it and stores the friend's new state.
  void onCheckBox(eng::Object* sender);

 protected:
  eng::Array* awaitedList() override;

 private:
  void addPictures(eng::TableViewCell* cell, const eng::Dictionary* row, eng::Point base);
  void addTexts(eng::TableViewCell* cell, const eng::Dictionary* row, eng::Point base);
  void addCheckBox(eng::TableViewCell* cell, const eng::Dictionary* row, eng::Point base, int idx);
  void addMessageButton(eng::TableViewCell* cell, int idx);

  bool isMessageButton = false;
};
