#pragma once
// The more-games list: the studio's other games from the game database, each row with its
// picture, title, explanation and a "Link" button that opens the game's download address.
#include "TXLibrary/menu/TXWaitingTableLayer.h"

class TXMoreGamesTableLayer : public TXWaitingTableLayer {
 public:
  static constexpr float kCellWidth = 300;  // points
  static constexpr float kCellHeight = 80;  // points
  static constexpr int kPictureTag = 1;

  // Prepares the list for the area `rect` (points); the table waits for the first poll.
  bool initWithSizeRect(const eng::Rect& rect);
  // Creates the table view from the database's list, unless it exists or the list is empty.
  void initTableData() override;

  eng::Size cellSizeForTable(eng::TableView* table) override;
  eng::TableViewCell* tableWithCellAtIndex(eng::TableView* table, unsigned idx) override;

  // A row's "Link" button: opens that row's download address.
  void onCellItem(eng::Object* sender);

 protected:
  eng::Array* awaitedList() override;
};
