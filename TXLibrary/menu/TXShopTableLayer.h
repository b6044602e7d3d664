#pragma once
// The shop's list: three item lists (gem packs and trades, and two one-item lists), one shown
// at a time; a row's button starts a gem-pack purchase. Switching lists shrinks the visible
// rows away and grows the new ones in.
#include <vector>

#include "TXLibrary/menu/TXTableLayer.h"

class TXShopTableLayer : public TXTableLayer {
 public:
  static constexpr float kCellWidth = 300;  // points
  static constexpr float kCellHeight = 80;  // points
  static constexpr int kItemPictureTag = 1;

  // Builds the lists and the table view (showing list 0) for the area `rect` (points).
  bool initWithSizeRect(const eng::Rect& rect);
  // The three item lists; they never change afterwards.
  void initTableData();
  // Shows list `list` (0, 1 or 2) with the row animation, also when it is shown already.
  void setTableData(int list);

  eng::Size cellSizeForTable(eng::TableView* table) override;
  eng::TableViewCell* tableWithCellAtIndex(eng::TableView* table, unsigned idx) override;

  // A row's button: in list 0, gem packs start a purchase and the last trade opens a test
  // dialog; anything else does nothing.
  void onCellItem(eng::Object* sender);
  // The test dialog's items: nothing.
  void onAlertItem(eng::Object* sender);

  // The row animation: the visible rows shrink away part by part, then (after the last part
  // has started, plus 0.02 s) the rows are reloaded and grow in.
  void showCellScaleOutIn();
  void endCellScaleOutIn(float dt);
  void showCellScaleInOut();

 private:
  void showTestAlert();
};
