/*
 * Turns a type code into one look: the settings code goes to addSettingsLook, the two button codes
 * add a one-item menu whose tap leads to onButton. Each call adds to the layer and removes
 * nothing, so a second one would stack another look.
 */
#include "TXLibrary/menu/TXSpriteSocial.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"

using namespace eng;

namespace {
constexpr Point kIconPosition{16, 2};
}

TXSpriteSocial::TXSpriteSocial(Pictures files, Send sendToNetwork) : pictures(files), send(sendToNetwork) {}

void TXSpriteSocial::setSpriteType(int type) {
  switch (type) {
    case kTypeSettings:
      addSettingsLook(pictures.icon, kIconPosition);
      break;
    case kTypeButton:
      addButton(pictures.button);
      break;
    case kTypeSmallButton:
      addButton(pictures.smallButton);
      break;
    default:
      break;
  }
}

void TXSpriteSocial::addButton(const char* file) {
  MenuItemImage* item = MenuItemImage::create(file, {}, this, menuHandler(&TXSpriteSocial::onButton));
  Menu* menu = Menu::create(item);
  menu->setPosition(0, 0);
  addChild(menu);
}

// The member pointer fixes the network at construction, while the connector instance is looked up
// at each tap.
void TXSpriteSocial::onButton(Object*) {
  (TXConnector::shared()->*send)();
}
