#pragma once
// Frame animation of a sprite: frame i shows from i × delay on; the last frame stays shown
// when the animation ends (the original frame is not restored).
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/graphics/SpriteFrame.h"

namespace eng {

class Sprite;

class Animation : public Object {
 public:
  // `delay` in seconds per frame; null frames are logged and left out. Autoreleased.
  static Animation* create(const std::vector<SpriteFrame*>& frames, float delay);

  const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delay_; }
  float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

 private:
  Animation(std::vector<Ref<SpriteFrame>> frames, float delay) : frames_(std::move(frames)), delay_(delay) {}
  std::vector<Ref<SpriteFrame>> frames_;
  float delay_;
};

class Animate : public IntervalAction {
 public:
  // None without an animation. Runs on sprites; on another node it only takes its time.
  static Animate* create(Animation* animation);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animate* clone() const override;

 private:
  explicit Animate(Animation* animation);
  Ref<Animation> animation_;
  Sprite* sprite_ = nullptr;  // the target while it runs, when it is a sprite
  int shown_ = -1;            // index of the frame on show, -1 before the first
};

}  // namespace eng
