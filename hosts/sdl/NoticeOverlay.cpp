/*
 * Shows queued text notices one at a time as a small node tree that is drawn afresh into list_ on
 * each step. show() queues a text and starts it at once only when nothing is up; after that step()
 * ages the notice, swaps in the next and sets the fade. A null root_ means idle.
 */
#include "hosts/sdl/NoticeOverlay.h"

#include <algorithm>

#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Layer.h"

namespace tumbleroo::sdl {

namespace {
constexpr float kDesignWidth = 480;
constexpr float kStripHeight = 26;
constexpr float kTextPadding = 12;
constexpr eng::Color4B kStripColour{20, 24, 32, 220};
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

NoticeOverlay::NoticeOverlay() = default;
NoticeOverlay::~NoticeOverlay() = default;

void NoticeOverlay::show(const std::string& text) {
  if (waiting_.size() == kMaxWaiting) waiting_.pop_front();
  waiting_.push_back(text);
  if (!root_) startNext();
}

void NoticeOverlay::startNext() {
  root_.reset();
  current_.clear();
  age_ = 0;
  if (waiting_.empty()) return;
  current_ = std::move(waiting_.front());
  waiting_.pop_front();

  eng::LabelTTF* label = eng::LabelTTF::create(current_, "regular", 14);
  const float textWidth = label->getContentSize().width;
  const float available = kMaxStripWidth - 2 * kTextPadding;
  // A text 600 wide is scaled by 436 / 600, about 0.73, on a strip of 460; one 100 wide keeps its
  // size on a strip of 124.
  if (textWidth > available) label->setScale(available / textWidth);
  const float width = std::min(kMaxStripWidth, textWidth + 2 * kTextPadding);
  eng::LayerColor* strip = eng::LayerColor::create(kStripColour, width, kStripHeight);
  strip->setPosition((kDesignWidth - width) / 2, kStripCentreY - kStripHeight / 2);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(kDesignWidth / 2, kStripCentreY);
  // Side by side, so the strip's own translucency does not thin the text.
  root_ = eng::Ref<eng::Node>(eng::Node::create());
  root_->setCascadeOpacity(true);  // the strip and its text fade in and out together
  root_->addChild(strip);
  root_->addChild(label);
}

std::uint8_t NoticeOverlay::opacityNow() const {
  const float fadeIn = age_ / kFadeSeconds;
  const float fadeOut = (kShowSeconds - age_) / kFadeSeconds;
  // The lower ramp wins, cut to 0..1: at age 0.125 the fade-in is 0.5, which truncates to 127.
  return static_cast<std::uint8_t>(255 * std::clamp(std::min(fadeIn, fadeOut), 0.0f, 1.0f));
}

void NoticeOverlay::step(float seconds) {
  // Cleared before the early returns, so the list is empty once the last notice ends.
  list_.clear();
  if (!root_) return;
  age_ += seconds;
  // Frame steps of 1/60 s do not add up to exact seconds in floats.
  if (age_ + kTimeEpsilon >= kShowSeconds) {
    startNext();
    if (!root_) return;
  }
  root_->setOpacity(opacityNow());
  eng::RenderState state;
  state.list = &list_;
  root_->visit(state);
}

}  // namespace tumbleroo::sdl
