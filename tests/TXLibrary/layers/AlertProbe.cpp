#include "tests/TXLibrary/layers/AlertProbe.h"

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemLabel.h"
#include "tests/TXLibrary/layers/UiKitTest.h"

namespace tumbleroo::test {
namespace {

bool isWindowSized(const eng::Node* node) { return node->getContentSize() == eng::Size(480, 320); }

}  // namespace

bool AlertProbe::isOpen() const {
  const eng::Layer* container = dialog_ ? dialog_->getContainer() : nullptr;
  return container && container->isRunning();
}

eng::Sprite* AlertProbe::popup() const {
  const auto sprites = childrenOfType<eng::Sprite>(dialog_->getContainer());
  return sprites.size() == 1 ? sprites[0] : nullptr;
}

eng::LayerColor* AlertProbe::titleBar() const {
  for (eng::LayerColor* layer : childrenOfType<eng::LayerColor>(dialog_->getContainer())) {
    if (!isWindowSized(layer)) return layer;
  }
  return nullptr;
}

eng::LayerColor* AlertProbe::dimLayer() const {
  for (eng::LayerColor* layer : childrenOfType<eng::LayerColor>(dialog_->getContainer())) {
    if (isWindowSized(layer)) return layer;
  }
  return nullptr;
}

std::vector<eng::LabelTTF*> AlertProbe::lines() const { return childrenOfType<eng::LabelTTF>(dialog_->getContainer()); }

eng::Menu* AlertProbe::buttons() const {
  eng::Sprite* picture = popup();
  if (!picture) return nullptr;
  const auto menus = childrenOfType<eng::Menu>(picture);
  return menus.size() == 1 ? menus[0] : nullptr;
}

eng::MenuItemLabel* AlertProbe::button(int tag) const {
  eng::Menu* menu = buttons();
  if (!menu) return nullptr;
  for (eng::MenuItemLabel* item : childrenOfType<eng::MenuItemLabel>(menu)) {
    if (item->getTag() == tag) return item;
  }
  return nullptr;
}

}  // namespace tumbleroo::test
