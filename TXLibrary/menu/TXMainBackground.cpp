/*
 * Builds the moving backdrop as children stacked by z order: the ground strip and the pulsing veil
 * at 0, the tintable overlay at 1 and the particles on top. node runs init, which calls the three
 * add helpers and then creates the overlay. setBGColor and stopEmitter work on the overlay and the
 * emitter that init stored, so they may be called only after it has succeeded.
 */
#include "TXLibrary/menu/TXMainBackground.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TXLibrary/layers/TUSize.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TextureCache.h"
#include "game/GroundLayer.h"

using namespace eng;

namespace {
constexpr int kEmitterZ = 1073741823;
constexpr int kOverlayZ = 1;
constexpr unsigned kParticles = 150;
// 2^31 seconds: the emitter never runs out.
constexpr float kForever = 2147483648.0f;
constexpr float kStripRatio = 0.5f;
constexpr std::uint8_t kVeilAlpha = 50;
constexpr int kPulse = 100;
constexpr float kPulseSeconds = 3;
}  // namespace

TXMainBackground* TXMainBackground::node() {
  auto* background = new TXMainBackground();
  return finishCreate(background, background->init());
}

bool TXMainBackground::init() {
  if (!Layer::init()) return false;
  addEmitter();
  // Ground and veil share z 0, so the order of these two calls is what puts the veil over the
  // ground.
  addDriftingGround();
  addPulsingVeil();
  const Size win = TUSize::winSize();
  overlay = LayerColor::create({0, 0, 0, 0}, win.width, win.height);
  addChild(overlay, kOverlayZ);
  return true;
}

void TXMainBackground::addEmitter() {
  const Size win = TUSize::winSize();
  emitter = ParticleSystem::createQuad(kParticles);
  emitter->setTexture(TextureCache::shared()->addImage("particle_main.png"));
  emitter->setDuration(kForever);
  emitter->setPosition(win.width, win.height);
  emitter->setPosVar({win.width / 6, win.height / 6});
  emitter->setGravity({-8, -4});
  emitter->setAngle(0);
  emitter->setAngleVar(45);
  emitter->setSpeed(2);
  emitter->setSpeedVar(0);
  emitter->setTangentialAccel(10);
  emitter->setTangentialAccelVar(5);
  emitter->setRadialAccel(20);
  emitter->setRadialAccelVar(20);
  emitter->setLife(8);
  emitter->setLifeVar(0.4f);
  // The total over the life, 150 / 8 = 18.75 particles a second, so births roughly balance deaths
  // and the pool stays in use. The life is read back here, so setLife has to come first.
  emitter->setEmissionRate(static_cast<float>(emitter->getTotalParticles()) / emitter->getLife());
  emitter->setStartColor({0.5f, 0.5f, 0.5f, 1.0f});
  emitter->setStartColorVar({0.2f, 0, 0.2f, 0.8f});
  emitter->setEndColor({0.1f, 0.1f, 0.1f, 0});
  emitter->setEndColorVar({0.1f, 0.1f, 0.1f, 0});
  emitter->setStartSize(20);
  emitter->setStartSizeVar(10);
  emitter->setEndSize(20);
  emitter->setEndSizeVar(10);
  emitter->setStartSpin(90);
  emitter->setStartSpinVar(100);
  emitter->setBlendAdditive(false);
  addChild(emitter, kEmitterZ);
}

void TXMainBackground::addDriftingGround() {
  // Without a game scene the strip moves by its ratio alone: 0.5 points per frame.
  GroundLayer3* strip = GroundLayer3::node();
  strip->setRatio(kStripRatio);
  strip->setAnchorPoint({0, 1});
  strip->setPosition(0, 0);
  strip->setScale(1);
  addChild(strip, 0);
}

void TXMainBackground::addPulsingVeil() {
  const Size win = TUSize::winSize();
  LayerColor* veil = LayerColor::create({0, 0, 0, kVeilAlpha}, win.width, win.height);
  addChild(veil, 0);
  TintBy* lighten = TintBy::create(kPulseSeconds, kPulse, kPulse, kPulse);
  // Black rises to (100, 100, 100) in 3 s and falls back in the next 3 s, a cycle of 6 s. The tint
  // is relative, so without the exact reverse the colour would not return to black.
  veil->runAction(RepeatForever::create(Sequence::create({lighten, lighten->reverse()})));
}

void TXMainBackground::setBGColor(Color3B color, float opacity) {
  overlay->setColor(color);
  // Out-of-range values are held at the ends instead of wrapping.
  const float clamped = std::isnan(opacity) ? 0.0f : std::clamp(opacity, 0.0f, 255.0f);
  // The cast drops the fraction: 99.9 gives 99, while 300 gives 255 and NaN gives 0.
  overlay->setOpacity(static_cast<std::uint8_t>(clamped));
}

void TXMainBackground::stopEmitter() {
  emitter->stopSystem();
}
