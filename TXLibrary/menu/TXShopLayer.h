#pragma once
// The shop panel over the main menu: on the right a column that slides in (the coins and gems
// display and three buttons choosing the list), on the left the item list. It removes itself
// when closed.
#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

namespace eng {
class Menu;
}
class TXShopTableLayer;

class TXShopLayer : public eng::Layer {
 public:
  // Tags of the column's items.
  static constexpr int kDisplayTag = 99;
  static constexpr int kBasicListTag = 100;
  static constexpr int kOneListTag = 101;
  static constexpr int kTwoListTag = 102;

  // Autoreleased; none when init fails.
  static TXShopLayer* node();
  // Builds the panel, pops the list up (0.45 s) and slides the column in (0.64 s).
  bool init() override;
  // false creates the list and pops it up; true shrinks it (0.2 s) and removes it.
  void setShopTableViewHidden(bool hidden);
  // false slides the column in from the right edge; true slides it out again.
  void setShopButtonHidden(bool hidden);
  // The three list buttons, by the sender's tag.
  void onShopItem(eng::Object* sender);
  // Hides the list and the column and removes the panel from its parent 1.0 s later.
  void removeAllWithAnimation();

 private:
  eng::Menu* buttonMenu = nullptr;         // a child
  TXShopTableLayer* tableLayer = nullptr;  // a child while shown
};
