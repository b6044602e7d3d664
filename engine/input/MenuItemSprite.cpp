/*
 * Keeps up to three child nodes in one item and makes one of them visible according to the enabled
 * and selected state. Pictures enter through replaceImage, which keeps the slot and the child list
 * in step. A state change calls the base class first and then updateShownImage, which reads the
 * state back through isEnabled and isSelected. The touch area follows the normal picture alone,
 * whichever picture is shown.
 */
#include "engine/input/MenuItemSprite.h"

#include <utility>

#include "engine/platform/Log.h"

namespace eng {
namespace {
// Below anything a caller adds to the item (a caption on a button), also after a picture swap.
constexpr int kImageZOrder = -1;
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
  auto* item = new MenuItemSprite();
  return finishCreate(item, item->initWithNodes(normal, selected, disabled));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Object* target, MenuHandler handler) {
  return create(normal, selected, nullptr, target, handler);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Object* target,
                                       MenuHandler handler) {
  auto* item = new MenuItemSprite();
  item->setTarget(target, handler);
  return finishCreate(item, item->initWithNodes(normal, selected, disabled));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  auto* item = new MenuItemSprite();
  item->setCallback(std::move(callback));
  return finishCreate(item, item->initWithNodes(normal, selected, nullptr));
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled) {
  if (!normal) {
    logMessage(LogPriority::Error, kEngineLogTag, "menu item: no normal picture");
    return false;
  }
  if (!init()) return false;
  setNormalImage(normal);
  // replaceImage ignores null, so a picture that is not given leaves its slot empty.
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
  if (!image || image == slot.get()) return;
  // This also keeps one node from filling two slots, since the first slot has already made it a
  // child of this item.
  if (image->getParent()) {
    logMessage(LogPriority::Error, kEngineLogTag, "menu item: the picture already has a parent");
    return;
  }
  if (slot) removeChild(slot.get(), true);
  slot = image;
  image->setAnchorPoint({0, 0});
  addChild(image, kImageZOrder);
  // The new picture may belong to a state the item is not in and must then be hidden at once.
  updateShownImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateShownImage();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateShownImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateShownImage();
}

// A disabled item without a disabled picture shows the normal one, even while it is selected. With
// only normal and selected given, an enabled, selected item shows selected, and disabling it
// switches to normal.
void MenuItemSprite::updateShownImage() {
  Node* shown = normal_.get();
  if (!isEnabled() && disabled_) {
    shown = disabled_.get();
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_.get();
  }
  for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace eng
