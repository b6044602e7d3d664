#pragma once
// A layer of menu items. Placed by its lower-left corner and, unless moved, at the window's centre,
// so items at the menu's origin sit in the middle of the window (a window-sized item there covers
// the whole window). While on stage it takes single touches at kMenuTouchPriority and swallows
// the ones it claims: a touch that goes down on an enabled, visible item. The item is activated
// when the finger is lifted over it.
#include <initializer_list>

#include "engine/base/Containers.h"
#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace eng {

class Menu : public Layer {
 public:
  // Null items are skipped. Autoreleased.
  static Menu* create();
  template <class... Items>
  static Menu* create(Items*... items) {
    return createWithItems({items...});
  }
  static Menu* createWithItems(std::initializer_list<MenuItem*> items);
  // Elements that are not menu items are skipped.
  static Menu* createWithArray(const Array* items);

  bool init() override;
  void registerWithTouchDispatcher() override;
  void onExit() override;

  // Stacks the items top to bottom in the order of the child list, centred on the menu's origin,
  // with `padding` points between their boxes.
  void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);
  // Lines the items up left to right, centred on the menu's origin.
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

  // The item the current touch went down on, or none.
  MenuItem* getTrackedItem() const { return tracked_.get(); }

  static constexpr float kDefaultPadding = 5;

 private:
  bool isShownOnScreen() const;
  // The topmost enabled, visible item under the touch, or none.
  MenuItem* itemForTouch(const Touch* touch) const;
  bool isOverTrackedItem(const Touch* touch) const;
  void stopTracking();

  Ref<MenuItem> tracked_;
};

}  // namespace eng
