/*
 * Builds the labels and the button of a table row and hangs them on the cell, which then owns
 * them. Fixed tags let a caller find the parts again with getChildByTag.
 */
#include "TXLibrary/menu/TXCellParts.h"

#include "engine/graphics/LabelTTF.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"

namespace {

constexpr const char* kFont = "regular";

void addText(eng::Node* cell, const std::string& text, float size, eng::Point position, eng::Color3B color,
             int tag) {
  eng::LabelTTF* label = eng::LabelTTF::create(text, kFont, size);
  // Anchored at the left edge, so longer text grows to the right and the start stays in line.
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(position);
  label->setColor(color);
  cell->addChild(label, 0, tag);
}

}  // namespace

void addCellTexts(eng::Node* cell, eng::Point base, const std::string& title, const std::string& explanation,
                  eng::Color3B explanationColor) {
  addText(cell, title, 18, {base.x + 40, base.y + 15}, eng::Color3B{}, kCellTitleTag);
  addText(cell, explanation, 14, {base.x + 40, base.y - 10}, explanationColor, kCellExplanationTag);
}

void addCellButton(eng::Node* cell, eng::Point base, eng::Object* target, eng::MenuHandler handler, int row,
                   const std::string& text) {
  eng::MenuItemImage* button = eng::MenuItemImage::create("cell_btn_1.png", {}, target, handler);
  // The row number travels as the button's tag, so one handler can serve many rows.
  button->setTag(row);
  eng::Menu* menu = eng::Menu::create(button);
  menu->setAnchorPoint({0.5f, 0.5f});
  menu->setPosition(base.x + 230, base.y);
  cell->addChild(menu, 0, kCellButtonMenuTag);

  eng::LabelTTF* label = eng::LabelTTF::create(text, kFont, 14);
  label->setAnchorPoint({0.5f, 0.5f});
  const eng::Size size = button->getContentSize();
  // The label is the button's child, so its position counts from the button's corner, not the
  // cell's.
  label->setPosition(size.width / 2, size.height / 2);
  label->setColor({75, 75, 75});
  button->addChild(label);
}
