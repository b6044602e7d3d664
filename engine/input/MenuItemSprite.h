#pragma once
// A menu item showing a node for each state: normal, and optionally selected and disabled. Any
// node will do (a sprite, a layer); the normal node's content size becomes the item's touch area.
#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"

namespace eng {

class MenuItemSprite : public MenuItem {
 public:
  // `selected` and `disabled` may be none: the normal node then stands in. Autoreleased; none
  // without a normal node.
  static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Object* target, MenuHandler handler);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Object* target,
                                MenuHandler handler);
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);

  bool initWithNodes(Node* normal, Node* selected, Node* disabled);

  // Swaps the picture; the item's content size follows the new normal node. None is ignored.
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_.get(); }
  Node* getSelectedImage() const { return selected_.get(); }
  Node* getDisabledImage() const { return disabled_.get(); }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  void replaceImage(Ref<Node>& slot, Node* image);
  void updateShownImage();

  Ref<Node> normal_;
  Ref<Node> selected_;
  Ref<Node> disabled_;
};

}  // namespace eng
