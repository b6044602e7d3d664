/*
 * Keeps an on/off state and shows it as the picture of a single menu item. initWithTarget must
 * follow node() and be called once, since another call would add a second menu. After that,
 * setCheckBox changes the state and the picture together.
 */
#include "TXLibrary/menu/TXSpriteCheckBox.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"

namespace {
const char* pictureFor(bool on) {
  return on ? TXSpriteCheckBox::kOnPicture : TXSpriteCheckBox::kOffPicture;
}
}  // namespace

TXSpriteCheckBox* TXSpriteCheckBox::node() {
  auto* box = new TXSpriteCheckBox();
  return eng::finishCreate(box, box->init());
}

bool TXSpriteCheckBox::init() {
  if (!Layer::init()) return false;
  isCheckBox = false;
  return true;
}

void TXSpriteCheckBox::initWithTarget(eng::Object* target, eng::MenuHandler handler, bool on, int tag) {
  isCheckBox = on;
  checkItem = eng::MenuItemImage::create(pictureFor(on), {}, target, handler);
  checkItem->setTag(tag);
  checkMenu = eng::Menu::create(checkItem);
  checkMenu->setAnchorPoint({0, 0});
  checkMenu->setPosition(0, 0);
  addChild(checkMenu);
}

void TXSpriteCheckBox::setCheckBox(bool on) {
  // Before initWithTarget there is no item to redraw, so only the state is kept.
  if (checkItem != nullptr) checkItem->setNormalImage(eng::Sprite::create(pictureFor(on)));
  isCheckBox = on;
}
