/*
 * Shows a label node as a menu item by adding it as a child, taking over its content size and
 * changing its look with the item's state. Selection scales the whole item, while disabling
 * recolours only the label, so the scale before selection and the enabled colour are saved
 * separately and put back afterwards.
 */
#include "engine/input/MenuItemLabel.h"

#include <utility>

#include "engine/graphics/TextNode.h"
#include "engine/platform/Log.h"

namespace eng {

MenuItemLabel* MenuItemLabel::create(Node* label) {
  return create(label, nullptr, nullptr);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Object* target, MenuHandler handler) {
  auto* item = new MenuItemLabel();
  item->setTarget(target, handler);
  return finishCreate(item, item->initWithLabel(label));
}

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
  auto* item = new MenuItemLabel();
  item->setCallback(std::move(callback));
  return finishCreate(item, item->initWithLabel(label));
}

bool MenuItemLabel::initWithLabel(Node* label) {
  if (!label) {
    logMessage(LogPriority::Error, kEngineLogTag, "label menu item: no label");
    return false;
  }
  if (!init()) return false;
  setLabel(label);
  // setLabel refuses a label that already has a parent and leaves label_ empty, which makes the
  // creation fail here.
  return label_ != nullptr;
}

void MenuItemLabel::setLabel(Node* label) {
  if (!label || label == label_.get()) return;
  if (label->getParent()) {
    logMessage(LogPriority::Error, kEngineLogTag, "label menu item: the label already has a parent");
    return;
  }
  if (label_) removeChild(label_.get(), true);
  label_ = label;
  enabledColor_ = label->getColor();
  if (!isEnabled()) label->setColor(disabledColor_);
  label->setAnchorPoint({0, 0});
  addChild(label);
  setContentSize(label->getContentSize());
}

std::string MenuItemLabel::getString() const {
  if (const auto* text = dynamic_cast<const TextNode*>(label_.get())) return text->getString();
  logMessage(LogPriority::Warn, kEngineLogTag, "label menu item: the label shows no text");
  return {};
}

void MenuItemLabel::selected() {
  // The scale is saved only when the item is not yet selected: from scale 1 a repeated call gives
  // 1.2 again, not 1.44.
  if (!isSelected()) scaleBeforeSelection_ = getScale();
  MenuItem::selected();
  setScale(scaleBeforeSelection_ * kSelectedZoom);
}

void MenuItemLabel::unselected() {
  // Without a selection the saved scale may be out of date, so the current one is left alone.
  if (isSelected()) setScale(scaleBeforeSelection_);
  MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
  // A second disabling would otherwise save the disabled colour as the enabled one.
  if (enabled == isEnabled()) return;
  MenuItem::setEnabled(enabled);
  if (!label_) return;
  if (enabled) {
    label_->setColor(enabledColor_);
  } else {
    enabledColor_ = label_->getColor();
    label_->setColor(disabledColor_);
  }
}

}  // namespace eng
