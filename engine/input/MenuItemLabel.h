#pragma once
// A menu item showing a label (any node; labels that implement TextNode give their text through
// getString). The label's content size becomes the item's touch area. A selected item grows a
// little; a disabled one shows its label in grey.
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"

namespace eng {

class MenuItemLabel : public MenuItem {
 public:
  // Autoreleased; none without a label.
  static MenuItemLabel* create(Node* label);
  static MenuItemLabel* create(Node* label, Object* target, MenuHandler handler);
  static MenuItemLabel* create(Node* label, Callback callback);

  bool initWithLabel(Node* label);

  Node* getLabel() const { return label_.get(); }
  // Replaces the label; the content size follows. None is ignored.
  void setLabel(Node* label);
  // The label's text; empty (and a log line) when the label shows no text.
  std::string getString() const;

  void setDisabledColor(Color3B color) { disabledColor_ = color; }
  Color3B getDisabledColor() const { return disabledColor_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

  static constexpr float kSelectedZoom = 1.2f;

 private:
  Ref<Node> label_;
  Color3B enabledColor_;
  Color3B disabledColor_{126, 126, 126};
  float scaleBeforeSelection_ = 1;
};

}  // namespace eng
