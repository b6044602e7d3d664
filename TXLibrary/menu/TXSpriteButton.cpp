/*
 * Builds a button face from two sprites placed by their lower left corners; the background goes in
 * first, so the icon is drawn over it.
 */
#include "TXLibrary/menu/TXSpriteButton.h"

#include "engine/graphics/Sprite.h"

using namespace eng;

void TXSpriteButton::addSettingsLook(const char* iconFile, Point iconPosition) {
  Sprite* background = Sprite::create(kBackgroundFile);
  background->setAnchorPoint({0, 0});
  background->setPosition(0, 0);
  addChild(background);
  setContentSize(background->getContentSize());

  Sprite* icon = Sprite::create(iconFile);
  icon->setAnchorPoint({0, 0});
  icon->setPosition(iconPosition);
  addChild(icon);
}
