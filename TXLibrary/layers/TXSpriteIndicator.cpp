/*
 * Cuts the frames from one picture strip and plays them on a child sprite in an endless loop. init
 * builds the frames, then the sprite from the first of them, then calls start; start and stop use
 * the sprite unchecked, so they need an init that succeeded.
 */
#include "TXLibrary/layers/TXSpriteIndicator.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"

using namespace eng;

namespace {
constexpr const char* kPicture = "txsprite_indicator.png";
}

TXSpriteIndicator* TXSpriteIndicator::node() {
  auto* indicator = new TXSpriteIndicator();
  return finishCreate(indicator, indicator->init());
}

bool TXSpriteIndicator::init() {
  if (!Layer::init()) return false;
  Texture* texture = TextureCache::shared()->addImage(kPicture);
  // The picture's first square is not part of the turn.
  for (int i = 1; i <= kFrameCount; ++i) {
    // Frame 1 starts at x = 22 and frame 8 at 176, so the strip must reach 198 points.
    frames.emplace_back(
        SpriteFrame::create(texture, Rect(kFrameSide * static_cast<float>(i), 0, kFrameSide, kFrameSide)));
  }
  spinner = Sprite::createWithSpriteFrame(frames.front().get());
  if (!spinner) return false;
  spinner->setAnchorPoint({0.5f, 0.5f});
  spinner->setPosition(0, 0);
  addChild(spinner);
  start();
  return true;
}

void TXSpriteIndicator::start() {
  spinner->setOpacity(255);
  // A second start must not stack a second turn on the first.
  spinner->stopAllActions();
  std::vector<SpriteFrame*> steps;
  for (const auto& frame : frames) steps.push_back(frame.get());
  spinner->runAction(RepeatForever::create(Animate::create(Animation::create(steps, kSecondsPerFrame))));
}

void TXSpriteIndicator::stop() {
  // Opacity hides the spinner, which is why start sets it back to 255.
  spinner->setOpacity(0);
  spinner->stopAllActions();
}
