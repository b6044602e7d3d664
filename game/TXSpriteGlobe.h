#pragma once
// The small globe beside the race bar: grey and still until the personal best falls.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
}

class TXSpriteGlobe : public eng::Layer {
 public:
  static TXSpriteGlobe* node();
  bool init() override;
  void startAnimation();
  eng::Sprite* getGlobeSprite() const { return globeSprite; }

 private:
  eng::Sprite* globeSprite = nullptr;
  std::vector<eng::Ref<eng::SpriteFrame>> globeFrames;
};
