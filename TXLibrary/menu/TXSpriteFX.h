#pragma once
// The sound-effects toggle of the settings column.
#include "TXLibrary/menu/TXSpriteToggle.h"

class TXSpriteFX : public TXSpriteToggle {
 public:
  static TXSpriteFX* node();
  TXSpriteFX();
};
