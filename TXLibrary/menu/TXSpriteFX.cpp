/*
 * Supplies TXSpriteToggle with its picture and the same point twice.
 */
#include "TXLibrary/menu/TXSpriteFX.h"

TXSpriteFX* TXSpriteFX::node() {
  auto* toggle = new TXSpriteFX();
  return eng::finishCreate(toggle, toggle->init());
}

TXSpriteFX::TXSpriteFX() : TXSpriteToggle("txsprite_fx.png", {17, 2}, {17, 2}) {}
