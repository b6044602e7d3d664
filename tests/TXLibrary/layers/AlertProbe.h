#pragma once
// Finds the parts of a shown dialog in the scene graph, as a player would see them.
#include <vector>

#include "TXLibrary/layers/TLAlert.h"
#include "engine/base/Ref.h"

namespace eng {
class LabelTTF;
class LayerColor;
class Menu;
class MenuItemLabel;
class Sprite;
}  // namespace eng

namespace tumbleroo::test {

class AlertProbe {
 public:
  explicit AlertProbe(TLAlert* dialog);
  // The dialog shown last on the running scene, found by its container (a child at z-order 1
  // holding the popup); an empty probe when there is none.
  static AlertProbe lastShown();

  TLAlert* dialog() const { return dialog_.get(); }
  eng::Layer* container() const { return container_.get(); }
  // The container is on a running scene.
  bool isOpen() const;
  eng::Sprite* popup() const;
  // The tinted bar: the colour layer of the container that is not window-sized.
  eng::LayerColor* titleBar() const;
  // The window-sized colour layer behind the popup, while it is there.
  eng::LayerColor* dimLayer() const;
  // The three text lines, top to bottom.
  std::vector<eng::LabelTTF*> lines() const;
  eng::Menu* buttons() const;
  // The button with the tag (TLAlert::kCancelTag or kConfirmTag), or none.
  eng::MenuItemLabel* button(int tag) const;

 private:
  AlertProbe() = default;

  eng::Ref<TLAlert> dialog_;
  eng::Ref<eng::Layer> container_;
};

}  // namespace tumbleroo::test
