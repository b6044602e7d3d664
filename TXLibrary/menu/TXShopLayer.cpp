/*
 * Puts a list layer and a menu of four items on one panel and animates both in as soon as the
 * panel is initialised. A touch on a list button arrives in onShopItem, which turns the button's
 * tag into a list number for the list layer. tableLayer is set only while a list is open, and the
 * other methods use it to tell whether there is one. Closing starts both exit animations and a
 * timer that removes the panel.
 */
#include "TXLibrary/menu/TXShopLayer.h"

#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/menu/TXShopTableLayer.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/platform/Log.h"

namespace {

// A currency of the display: its picture at `position` with the amount "0" and the unit name.
// No part of the game updates the amount.
eng::Sprite* addCurrency(eng::Node* display, const char* picture, eng::Point position, const char* unit) {
  eng::Sprite* icon = eng::Sprite::create(picture);
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(position);
  display->addChild(icon);

  eng::LabelTTF* amount = eng::LabelTTF::create("0", "regular", 14);
  amount->setAnchorPoint({0, 0.5f});
  amount->setPosition(23, icon->getContentSize().height / 2);
  icon->addChild(amount);

  eng::LabelTTF* name = eng::LabelTTF::create(unit, "regular", 13);
  name->setAnchorPoint({0, 0});
  // The name is a child of the amount label, so it starts 5 points after the right edge of the "0"
  // as measured here.
  name->setPosition(amount->getContentSize().width + 5, 0);
  name->setColor({160, 160, 160});
  amount->addChild(name);
  return icon;
}

eng::MenuItemImage* makeDisplay() {
  eng::MenuItemImage* display = eng::MenuItemImage::create("shop_display_bg.png");
  display->setTag(TXShopLayer::kDisplayTag);
  // The negative y anchor lifts the picture above its position by 0.18 of its height.
  display->setAnchorPoint({0.46f, -0.18f});
  const eng::Sprite* coin = addCurrency(display, "sprite_coin.png", {30, 35}, "coins");
  // The gem goes 22 points above the coin, at {30, 57}.
  addCurrency(display, "sprite_gem.png", {coin->getPositionX(), coin->getPositionY() + 22}, "gems");
  return display;
}

eng::MenuItemImage* listButton(TXShopLayer* panel, const char* picture, int tag) {
  eng::MenuItemImage* button =
      eng::MenuItemImage::create(picture, {}, panel, eng::menuHandler(&TXShopLayer::onShopItem));
  // The three buttons share one handler, so the tag is what tells them apart.
  button->setTag(tag);
  return button;
}

}  // namespace

TXShopLayer* TXShopLayer::node() {
  auto* panel = new TXShopLayer();
  return eng::finishCreate(panel, panel->init());
}

bool TXShopLayer::init() {
  if (!Layer::init()) return false;
  eng::MenuItemImage* display = makeDisplay();
  // The order here is the order from the bottom up: setShopButtonHidden puts these children at y
  // 20, 80, 140 and 200, with the display at the top.
  buttonMenu = eng::Menu::create(listButton(this, "shop_two_btn.png", kTwoListTag),
                                 listButton(this, "shop_one_btn.png", kOneListTag),
                                 listButton(this, "shop_basic_btn.png", kBasicListTag), display);
  buttonMenu->setPosition(TUSize::winSize().width + 70, 18);
  addChild(buttonMenu, 3);
  setShopTableViewHidden(false);
  // This walks the children of buttonMenu, so the menu has to exist by now.
  setShopButtonHidden(false);
  return true;
}

void TXShopLayer::setShopTableViewHidden(bool hidden) {
  if (hidden) {
    if (tableLayer == nullptr) return;
    tableLayer->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 0), eng::RemoveSelf::create()}));
    // Clearing the pointer at once also makes onShopItem ignore touches while the list shrinks.
    tableLayer = nullptr;  // it goes by itself
    return;
  }
  // The Ref holds the new layer until addChild makes it a child. When its initialisation fails,
  // the Ref lets it go and tableLayer stays as it was.
  auto list = eng::Ref<TXShopTableLayer>::adopt(new TXShopTableLayer());
  if (!list->initWithSizeRect({0, 0, 350, 235})) return;
  tableLayer = list.get();
  tableLayer->setPosition(0, 0);
  addChild(tableLayer, 2);
  // Starting from nothing, the list overshoots to 1.3 and then settles at full size.
  tableLayer->setScale(0);
  tableLayer->runAction(
      eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.3f), eng::ScaleTo::create(0.15f, 1.0f)}));
}

// Sliding in ends 70 points left of the window's right edge (70 − 140), sliding out 210 points
// right of it (70 + 140).
void TXShopLayer::setShopButtonHidden(bool hidden) {
  // The column's x is relative to the menu, which sits 70 points right of the window.
  const float targetX = hidden ? 140 : -140;
  const float step = hidden ? 0.05f : 0.1f;
  float delay = 0;
  float y = 20;
  for (const auto& child : buttonMenu->getChildren()) {
    // A slide still under way would pull against the new one. The item keeps its current x, so a
    // reversed slide starts from where it is.
    child->stopAllActions();
    child->setPosition(child->getPositionX(), y);
    const bool isDisplay = child->getTag() == kDisplayTag;
    // The display is the last child; without this reset it would leave after the buttons. It
    // starts at 0.05 s, together with the first button, and is out at 0.15 s, while the last
    // button arrives at 0.30 s.
    if (hidden && isDisplay) delay = 0;
    delay += step;
    const float seconds = hidden ? (isDisplay ? 0.1f : 0.15f) : (isDisplay ? 0.24f : 0.3f);
    child->runAction(
        eng::Sequence::create({eng::DelayTime::create(delay),
                               eng::EaseOut::create(eng::MoveTo::create(seconds, {targetX, y}), 1.4f)}));
    y += 60;
  }
}

void TXShopLayer::onShopItem(eng::Object* sender) {
  const auto* item = dynamic_cast<eng::Node*>(sender);
  if (item == nullptr) return;
  eng::logf("shopItemPressed tag : %d", item->getTag());
  if (tableLayer == nullptr) return;
  switch (item->getTag()) {
    case kBasicListTag:
      tableLayer->setTableData(0);
      break;
    case kOneListTag:
      tableLayer->setTableData(1);
      break;
    case kTwoListTag:
      tableLayer->setTableData(2);
      break;
    default:
      break;
  }
}

void TXShopLayer::removeAllWithAnimation() {
  setShopTableViewHidden(true);
  setShopButtonHidden(true);
  // The wait must outlast both exits, 0.2 s for the list and 0.30 s for the column, or the panel
  // would vanish in the middle of them.
  runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), eng::RemoveSelf::create()}));
}
