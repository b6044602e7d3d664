/*
 * Holds a table back until its data exists. initWaiting prepares the layer, onEnter starts the
 * timer, and each tick asks awaitedList until it answers; control then passes to initTableData.
 */
#include "TXLibrary/menu/TXWaitingTableLayer.h"

#include "TXLibrary/layers/TXSpriteIndicator.h"

bool TXWaitingTableLayer::initWaiting(const eng::Rect& rect) {
  if (!Layer::init()) return false;
  tableView = nullptr;
  tableIndex = 0;
  viewRect = rect;
  indicator = TXSpriteIndicator::node();
  if (indicator != nullptr) {
    indicator->setPosition(rect.size.width / 2, rect.size.height / 2);
    addChild(indicator);
    indicator->stop();
  }
  return true;
}

void TXWaitingTableLayer::onEnter() {
  TXTableLayer::onEnter();
  schedule(&TXWaitingTableLayer::loopTableDataCheck, kPollSeconds);
}

void TXWaitingTableLayer::loopTableDataCheck(float) {
  if (indicator != nullptr) indicator->start();
  if (awaitedList() == nullptr) return;
  unschedule(&TXWaitingTableLayer::loopTableDataCheck);
  if (indicator != nullptr) {
    indicator->removeFromParentAndCleanup(true);
    // Removal can destroy the indicator, so the field is cleared for the null tests here.
    indicator = nullptr;
  }
  initTableData();
}
