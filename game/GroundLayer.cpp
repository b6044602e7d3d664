/*
 * Scrolls endless strips of ground to the left and sets up a particle system for the dust.
 * GroundStrip does the work for all three strips; the subclasses only supply texture, tile
 * spacing, scale and whether a game scene is required. init lays the first tiles, onEnter
 * schedules moveGround, and each call of that shifts the tiles by frameStep, drops those far off
 * to the left and appends at the right. The dust is configured once in init and then runs by
 * itself.
 */
#include "game/GroundLayer.h"

#include <vector>

#include "TXLibrary/layers/TUSize.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Log.h"
#include "game/StartScene.h"

using namespace eng;

// ---- strips --------------------------------------------------------------------------------

GroundStrip::GroundStrip(std::string texture, float width, float scale, bool delegateRequired)
    : tileWidth(width), textureFile(std::move(texture)), tileScale(scale), needsDelegate(delegateRequired) {}

bool GroundStrip::init() {
  if (!Layer::init()) return false;
  // A strip that can run on its own starts without a game scene.
  if (!needsDelegate) delegate = nullptr;
  batch = SpriteBatchNode::create(textureFile);
  batch->setAnchorPoint({0, 0});
  batch->setPosition(0, 0);
  addChild(batch);
  // Tiles start at -w and 0, for example -480 and 0; moveGround fills in the right side over the
  // next frames.
  for (int i = 0; i < 2; ++i) addTile(static_cast<float>(i) * tileWidth - tileWidth);
  return true;
}

// Callers add from left to right, so the batch's last child is the rightmost tile; moveGround
// depends on that order.
void GroundStrip::addTile(float x) {
  Sprite* tile = Sprite::createWithTexture(batch->getTexture());
  tile->setAnchorPoint({0, 0});
  tile->setPosition(x, 0);
  tile->setScale(tileScale);
  batch->addChild(tile);
}

// The delegate is checked here and not in init, because node() has already run init before a
// caller can set one.
void GroundStrip::onEnter() {
  Layer::onEnter();
  if (needsDelegate && !delegate) logf("[GroundLayer] no game scene set; the strip stays still");
  start();
}

void GroundStrip::start() {
  schedule(&GroundStrip::moveGround);
}

void GroundStrip::stop() {
  unschedule(&GroundStrip::moveGround);
}

// With a game scene, speed 6 and ratio 0.5 give 3 points a frame. Without one, a strip that needs
// it stands still and the others move by the ratio itself. The delegate is looked up every frame,
// so one set late still takes effect.
float GroundStrip::frameStep() const {
  if (delegate) return delegate->getGameSpeed() * ratio;
  return needsDelegate ? 0 : ratio;
}

void GroundStrip::moveGround(float) {
  const float step = frameStep();
  const float w = tileWidth;
  // Move every tile first, so a removal cannot change how far the others travel this frame.
  std::vector<Node*> gone;
  for (const Ref<Node>& tile : batch->getChildren()) {
    tile->setPosition(tile->getPositionX() - step, tile->getPositionY());
    if (tile->getPositionX() < -2 * w) gone.push_back(tile.get());
  }
  // Removal waits until the loop above is done, as it changes the child list being walked.
  for (Node* tile : gone) batch->removeChild(tile, true);

  const auto& tiles = batch->getChildren();
  if (tiles.empty()) return;
  const float lastX = tiles.back()->getPositionX();
  // At most one tile is added per frame, placed from the last tile's actual position so the
  // spacing stays exactly w. With w = 480 and no movement, tiles are added at 480 and 960, then
  // 960 < 960 fails and adding stops.
  if (lastX < 2 * w) addTile(lastX + w);
}

GroundLayer1* GroundLayer1::node() {
  auto* strip = new GroundLayer1();
  return finishCreate(strip, strip->init());
}
GroundLayer1::GroundLayer1() : GroundStrip("ig_ground.png", 480, 1, true) {}

GroundLayer2* GroundLayer2::node() {
  auto* strip = new GroundLayer2();
  return finishCreate(strip, strip->init());
}
GroundLayer2::GroundLayer2() : GroundStrip("ig_m_ground.png", 480, 1, true) {}

GroundLayer3* GroundLayer3::node() {
  auto* strip = new GroundLayer3();
  return finishCreate(strip, strip->init());
}
GroundLayer3::GroundLayer3() : GroundStrip("ground3.png", 1198, 2, false) {}

// ---- dust ----------------------------------------------------------------------------------

GroundParticle* GroundParticle::node() {
  auto* dust = new GroundParticle();
  return finishCreate(dust, dust->init());
}

bool GroundParticle::init() {
  if (!Layer::init()) return false;
  // Loaded afresh for this system: any cached copy is dropped first.
  TextureCache* cache = TextureCache::shared();
  cache->removeTextureForKey("particle_main.png");
  Texture* texture = cache->addImage("particle_main.png");

  system = ParticleSystem::createQuad(30);
  system->setTexture(texture);
  addChild(system);

  const Size win = TUSize::winSize();
  system->setDuration(ParticleSystem::kDurationForever);
  system->setGravity({0, -10});
  system->setAngle(90);
  system->setAngleVar(0);
  system->setRadialAccel(0);
  system->setRadialAccelVar(0);
  system->setSpeed(180);
  system->setSpeedVar(50);
  // Particles start anywhere along the bottom edge.
  system->setPosition(win.width / 2, 0);
  system->setPosVar({win.width / 2, 0});
  system->setLife(1);
  system->setLifeVar(1);
  // 30 particles over a life of 1 second gives 30 a second. This reads the life back, so it must
  // follow setLife.
  system->setEmissionRate(static_cast<float>(system->getTotalParticles()) / system->getLife());
  system->setStartColor({0.5f, 0.5f, 0.5f, 1.0f});
  system->setStartColorVar({0.5f, 0.5f, 0.5f, 1.0f});
  system->setEndColor({0.1f, 0.1f, 0.1f, 0.2f});
  system->setEndColorVar({0.1f, 0.1f, 0.1f, 0.2f});
  system->setStartSize(4);
  system->setStartSizeVar(3);
  system->setEndSize(4);
  system->setEndSizeVar(3);
  system->setBlendAdditive(false);
  return true;
}

void GroundParticle::setSpeedPer(float) {}
