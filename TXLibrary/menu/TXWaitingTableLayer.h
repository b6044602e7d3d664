#pragma once
// A list whose data comes from outside on its own schedule (the friends from the platform, the
// more-games items from a web server). From entering the stage it polls every 0.5 s with the
// busy indicator turning; the first poll that finds the list removes the indicator, stops
// polling and builds the rows.
#include "TXLibrary/menu/TXTableLayer.h"

class TXSpriteIndicator;

class TXWaitingTableLayer : public TXTableLayer {
 public:
  static constexpr float kPollSeconds = 0.5f;  // scheduler time

  // Starts polling.
  void onEnter() override;
  // One polling step, run by the timer (dt: seconds of scheduler time, unused).
  virtual void loopTableDataCheck(float dt);
  // Builds the rows (and the table view) from the list that has arrived.
  virtual void initTableData() = 0;

 protected:
  // The layer's own set-up for the area `rect`: no table view yet, list 0 shown, the indicator
  // at the area's centre and stopped (hidden). False when the layer cannot be initialised.
  bool initWaiting(const eng::Rect& rect);
  // The awaited list, or none while it is not there.
  virtual eng::Array* awaitedList() = 0;

 private:
  TXSpriteIndicator* indicator = nullptr;  // a child until the list arrives
};
