#pragma once
// The Facebook button: settings icon, or a share button of its own.
#include "TXLibrary/menu/TXSpriteSocial.h"

class TXSpriteFacebook : public TXSpriteSocial {
 public:
  static TXSpriteFacebook* node();
  TXSpriteFacebook();
};
