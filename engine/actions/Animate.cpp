/*
 * Turns an interval action's progress into a frame index and shows that frame on a sprite. The
 * animation holds the frames and the delay, which together set the action's duration. Starting
 * looks up the sprite that update draws on, and stopping forgets it.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionArgs.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

// Progress that lands on a frame's start in exact arithmetic may fall a hair short in float.
constexpr float kFrameStartSlack = 1e-5f;

}  // namespace

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delay) {
  std::vector<Ref<SpriteFrame>> kept;
  kept.reserve(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i]) {
      kept.emplace_back(frames[i]);
    } else {
      logTagged(LogPriority::Warn, kEngineLogTag, "Animation: frame %zu is missing, left out", i);
    }
  }
  return finishCreate(new Animation(std::move(kept), checkedDuration(delay, "Animation")), true);
}

Animate::Animate(Animation* animation) : IntervalAction(animation->getDuration()), animation_(animation) {}

Animate* Animate::create(Animation* animation) {
  if (!animation) {
    logTagged(LogPriority::Warn, kEngineLogTag, "Animate: no animation");
    return nullptr;
  }
  return finishCreate(new Animate(animation), true);
}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  // No index equals -1, so a restarted action sets its frame again even if it ended on the same
  // one.
  shown_ = -1;
  if (target && !sprite_) logTagged(LogPriority::Warn, kEngineLogTag, "Animate: the node is not a sprite");
}

void Animate::stop() {
  sprite_ = nullptr;
  IntervalAction::stop();
}

void Animate::update(float t) {
  const auto& frames = animation_->getFrames();
  if (!sprite_ || frames.empty()) return;
  const int last = static_cast<int>(frames.size()) - 1;
  // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which the clamp brings back to the last
  // frame, 3.
  const int index = std::clamp(
      static_cast<int>(std::floor(t * static_cast<float>(frames.size()) + kFrameStartSlack)), 0, last);
  // Steps are usually shorter than a frame's delay, so the sprite is touched only when the index
  // changes.
  if (index == shown_) return;
  shown_ = index;
  sprite_->setDisplayFrame(frames[static_cast<std::size_t>(index)].get());
}

Animate* Animate::clone() const {
  return create(animation_.get());
}

}  // namespace eng
