/*
 * Holds what a menu entry does when chosen: a callback, or a handler method on a target. Setting
 * one clears the other, so activate has at most one to run. The selected flag is only recorded
 * here; Menu switches it while tracking a touch and asks for activation when the touch ends over
 * the item.
 */
#include "engine/input/MenuItem.h"

#include <utility>

#include "engine/base/Ref.h"

namespace eng {

MenuItem* MenuItem::create() {
  auto* item = new MenuItem();
  return finishCreate(item, item->init());
}

MenuItem* MenuItem::create(Object* target, MenuHandler handler) {
  auto* item = new MenuItem();
  return finishCreate(item, item->initWithTarget(target, handler));
}

MenuItem* MenuItem::create(Callback callback) {
  auto* item = new MenuItem();
  return finishCreate(item, item->initWithCallback(std::move(callback)));
}

MenuItem::MenuItem() {
  setAnchorPoint({0.5f, 0.5f});
}

bool MenuItem::initWithTarget(Object* target, MenuHandler handler) {
  setTarget(target, handler);
  return init();
}

bool MenuItem::initWithCallback(Callback callback) {
  setCallback(std::move(callback));
  return init();
}

void MenuItem::setTarget(Object* target, MenuHandler handler) {
  target_ = target;
  handler_ = handler;
  callback_ = nullptr;
}

void MenuItem::setCallback(Callback callback) {
  callback_ = std::move(callback);
  target_ = nullptr;
  handler_ = nullptr;
}

void MenuItem::activate() {
  if (!enabled_) return;
  // The handler may drop the last other reference to this item, which must outlive the call it is
  // passed to.
  const Ref<MenuItem> keep(this);
  if (callback_) {
    // A copy, so a handler that replaces the callback does not destroy the running one.
    const Callback callback = callback_;
    callback(this);
  } else if (target_ && handler_) {
    (target_->*handler_)(this);
  }
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

// Leaves the selected flag alone: a menu tracking this item unselects it at the next touch event,
// since its hit test skips disabled items.
void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

}  // namespace eng
