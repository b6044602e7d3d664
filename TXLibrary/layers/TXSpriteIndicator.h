#pragma once
// The spinning busy indicator: 8 frames of "txsprite_indicator.png" shown in turn, centred on
// the layer's origin.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
}

class TXSpriteIndicator : public eng::Layer {
 public:
  static constexpr int kFrameCount = 8;
  static constexpr float kFrameSide = 22;           // points
  static constexpr float kSecondsPerFrame = 0.09f;  // a turn is 0.72 s of scheduler time

  // Spinning from creation; autoreleased, or none when init fails.
  static TXSpriteIndicator* node();
  bool init() override;

  // Shows the spinner and turns it without end.
  void start();
  // Hides the spinner and halts it.
  void stop();

  eng::Sprite* getSpinner() const { return spinner; }
  const std::vector<eng::Ref<eng::SpriteFrame>>& getFrames() const { return frames; }

 private:
  std::vector<eng::Ref<eng::SpriteFrame>> frames;
  eng::Sprite* spinner = nullptr;  // a child
};
