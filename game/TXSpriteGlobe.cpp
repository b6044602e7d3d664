/*
 * Shows one still, grey frame of a strip of 20 and later plays the whole strip in a loop. init()
 * cuts the frames and keeps them in globeFrames; startAnimation() uses them and globeSprite, so it
 * must come after a successful init().
 */
#include "game/TXSpriteGlobe.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"

using namespace eng;

namespace {
constexpr int kFrameCount = 20;
constexpr float kFrameSize = 20;
constexpr int kStillFrame = 9;
constexpr float kFrameDelay = 0.09f;
}  // namespace

TXSpriteGlobe* TXSpriteGlobe::node() {
  auto* globe = new TXSpriteGlobe();
  return finishCreate(globe, globe->init());
}

bool TXSpriteGlobe::init() {
  if (!Layer::init()) return false;
  Texture* sheet = TextureCache::shared()->addImage("txsprite_globe_ani.png");
  for (int i = 0; i < kFrameCount; ++i) {
    globeFrames.emplace_back(
        SpriteFrame::create(sheet, Rect{kFrameSize * static_cast<float>(i), 0, kFrameSize, kFrameSize}));
  }
  globeSprite = Sprite::createWithSpriteFrame(globeFrames[kStillFrame].get());
  globeSprite->setAnchorPoint({0.5f, 0.5f});
  globeSprite->setPosition(0, 0);
  globeSprite->setColor({180, 180, 180});
  addChild(globeSprite, 1);
  return true;
}

// White lifts the grey tint. One round of the globe takes 20 × 0.09 = 1.8 s. Call this once per
// globe, as each call adds another light and more endless loops.
void TXSpriteGlobe::startAnimation() {
  globeSprite->setColor({255, 255, 255});
  std::vector<SpriteFrame*> frames;
  for (const auto& frame : globeFrames) frames.push_back(frame.get());
  globeSprite->runAction(RepeatForever::create(Animate::create(Animation::create(frames, kFrameDelay))));
  Sprite* light = Sprite::create("txsprite_light_sun_s.png");
  light->setAnchorPoint({0.5f, 0.5f});
  light->setPosition(0, 0);
  // z-order 0 puts the light behind the globe, which has 1, although it is added later.
  addChild(light, 0);
  light->runAction(RepeatForever::create(RotateBy::create(4, 360)));
}
