/*
 * Finds a dialog's parts by type, size and tag among the children of its container. A probe fixes
 * its container when it is made, and each lookup then searches that container afresh. The menu
 * hangs under the popup sprite, so the way to a button runs from popup to menu to item, and a
 * missing step gives null.
 */
#include "tests/TXLibrary/layers/AlertProbe.h"

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/scene/Director.h"
#include "tests/TXLibrary/layers/UiKitTest.h"

namespace tumbleroo::test {
namespace {

bool isWindowSized(const eng::Node* node) {
  return node->getContentSize() == eng::Size(480, 320);
}

}  // namespace

// The container is read once, here, so a dialog must be shown before its probe is made.
AlertProbe::AlertProbe(TLAlert* dialog)
    : dialog_(dialog), container_(dialog ? dialog->getContainer() : nullptr) {}

AlertProbe AlertProbe::lastShown() {
  AlertProbe probe;
  eng::Scene* scene = eng::Director::shared()->getRunningScene();
  if (!scene) return probe;
  for (eng::Layer* layer : childrenOfType<eng::Layer>(scene)) {
    // There is no break, so with several dialogs open the last match wins. dialog_ stays null for
    // a probe found this way.
    if (layer->getZOrder() == 1 && !childrenOfType<eng::Sprite>(layer).empty()) probe.container_ = layer;
  }
  return probe;
}

bool AlertProbe::isOpen() const {
  return container_ && container_->getParent() && container_->isRunning();
}

eng::Sprite* AlertProbe::popup() const {
  const auto sprites = childrenOfType<eng::Sprite>(container_.get());
  // More than one sprite gives null, so a test does not go on with an arbitrary one.
  return sprites.size() == 1 ? sprites[0] : nullptr;
}

eng::LayerColor* AlertProbe::titleBar() const {
  for (eng::LayerColor* layer : childrenOfType<eng::LayerColor>(container_.get())) {
    if (!isWindowSized(layer)) return layer;
  }
  return nullptr;
}

eng::LayerColor* AlertProbe::dimLayer() const {
  for (eng::LayerColor* layer : childrenOfType<eng::LayerColor>(container_.get())) {
    if (isWindowSized(layer)) return layer;
  }
  return nullptr;
}

std::vector<eng::LabelTTF*> AlertProbe::lines() const {
  return childrenOfType<eng::LabelTTF>(container_.get());
}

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
