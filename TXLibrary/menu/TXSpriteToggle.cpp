#include "TXLibrary/menu/TXSpriteToggle.h"

#include "engine/graphics/Sprite.h"

using namespace eng;

TXSpriteToggle::TXSpriteToggle(const char* icon, Point iconAt, Point blockAt)
    : iconFile(icon), iconPosition(iconAt), blockPosition(blockAt) {}

bool TXSpriteToggle::init() {
  if (!Layer::init()) return false;
  blockSprite = nullptr;
  addSettingsLook(iconFile, iconPosition);
  return true;
}

void TXSpriteToggle::setUse(bool use) {
  if (use) {
    if (!blockSprite) return;
    blockSprite->removeFromParentAndCleanup(true);
    blockSprite = nullptr;
    return;
  }
  // A second "off" keeps the one mark: a mark that the field no longer knew could never go.
  if (blockSprite) return;
  blockSprite = Sprite::create(kBlockFile);
  blockSprite->setAnchorPoint({0, 0});
  blockSprite->setPosition(blockPosition);
  addChild(blockSprite);
}
