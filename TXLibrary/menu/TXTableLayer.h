#pragma once
// The list side of a panel: a layer that serves its table view as data source and delegate.
// `tableData` is an array of lists of string dictionaries (the rows); list `tableIndex` shows.
#include "engine/base/Containers.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

class TXTableLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
 public:
  // The number of rows in list `tableIndex` (0 while there is none).
  unsigned numberOfCellsInTableView(eng::TableView* table) override;
  // The panels act on their rows' buttons only: touching a row does nothing.
  void tableWithCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
  void cellRemoved(eng::TableView* table, eng::TableViewCell* cell) override;

  // None until the view is created.
  eng::TableView* getTableView() const { return tableView; }

 protected:
  // List `tableIndex`, or none.
  eng::Array* shownList() const;
  // Row `idx` of the shown list; none, with a log line, when there is no such row, so a view
  // that is out of step with its rows never reads past them.
  eng::Dictionary* rowAt(int idx) const;
  // The row that a row's button names by its tag.
  eng::Dictionary* rowOfSender(eng::Object* sender) const;
  // A free cell of the view, or a new one; emptied (children removed with clean-up).
  static eng::TableViewCell* emptyCell(eng::TableView* table);
  // Creates the view over this layer: `viewSize` points, lower-left corner at `position`,
  // added at z 1, rows loaded and shown from the top.
  void createTableView(eng::Size viewSize, eng::Point position);

  int tableIndex = 0;
  eng::Rect viewRect;
  eng::TableView* tableView = nullptr;  // a child once created
  eng::Ref<eng::Array> tableData;
};
