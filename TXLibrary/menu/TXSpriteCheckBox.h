#pragma once
// A two-state check box: one picture for on, one for off, reporting touches to a target.
#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng

class TXSpriteCheckBox : public eng::Layer {
 public:
  static constexpr const char* kOnPicture = "txsprite_checkbox_on.png";
  static constexpr const char* kOffPicture = "txsprite_checkbox_off.png";

  // Autoreleased; none when init fails.
  static TXSpriteCheckBox* node();
  // The layer alone, off; initWithTarget builds the box.
  bool init() override;
  // The box in state `on`; a touch calls `handler` on `target` with the box's item (tagged
  // `tag`) as the sender. The box does not flip by itself: the handler decides.
  void initWithTarget(eng::Object* target, eng::MenuHandler handler, bool on, int tag);

  // Shows the picture of the state and keeps it.
  void setCheckBox(bool on);
  bool getIsCheckBox() const { return isCheckBox; }

 private:
  bool isCheckBox = false;
  eng::MenuItemImage* checkItem = nullptr;  // a child of checkMenu
  eng::Menu* checkMenu = nullptr;           // a child of the box
};
