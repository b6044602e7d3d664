#include "TXLibrary/menu/TXSpriteMusic.h"

TXSpriteMusic* TXSpriteMusic::node() {
  auto* toggle = new TXSpriteMusic();
  return eng::finishCreate(toggle, toggle->init());
}

// The mark sits one point to the right of the icon.
TXSpriteMusic::TXSpriteMusic() : TXSpriteToggle("txsprite_music.png", {16, 2}, {17, 2}) {}
