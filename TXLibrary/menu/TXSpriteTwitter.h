#pragma once
// The Twitter button: settings icon, or a share button of its own.
#include "TXLibrary/menu/TXSpriteSocial.h"

class TXSpriteTwitter : public TXSpriteSocial {
 public:
  static TXSpriteTwitter* node();
  TXSpriteTwitter();
};
