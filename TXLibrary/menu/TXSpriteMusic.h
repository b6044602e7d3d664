#pragma once
// The music toggle of the settings column.
#include "TXLibrary/menu/TXSpriteToggle.h"

class TXSpriteMusic : public TXSpriteToggle {
 public:
  static TXSpriteMusic* node();
  TXSpriteMusic();
};
