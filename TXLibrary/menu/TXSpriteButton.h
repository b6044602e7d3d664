#pragma once
// The look the settings column's buttons share: the button background with an icon on it.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class TXSpriteButton : public eng::Layer {
 public:
  static constexpr const char* kBackgroundFile = "mm_expansion_bg.png";

 protected:
  // Adds the background at (0, 0), takes its size as the layer's (the touch area of a menu item
  // showing the layer), and puts the icon over it; iconPosition in points from the lower left.
  void addSettingsLook(const char* iconFile, eng::Point iconPosition);
};
