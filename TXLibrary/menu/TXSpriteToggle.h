#pragma once
// A settings toggle of the settings column: the icon, with a blocking mark over it while the
// setting is off. The main scene wraps it in a menu item of its own and handles the touch.
#include "TXLibrary/menu/TXSpriteButton.h"

namespace eng {
class Sprite;
}

class TXSpriteToggle : public TXSpriteButton {
 public:
  static constexpr const char* kBlockFile = "txsprite_block.png";

  bool init() override;
  // true shows the plain icon, false lays the blocking mark over it.
  void setUse(bool use);
  eng::Sprite* getBlockSprite() const { return blockSprite; }

 protected:
  // Positions in points from the layer's lower-left corner.
  TXSpriteToggle(const char* iconFile, eng::Point iconPosition, eng::Point blockPosition);

 private:
  const char* iconFile;
  eng::Point iconPosition;
  eng::Point blockPosition;
  eng::Sprite* blockSprite = nullptr;
};
