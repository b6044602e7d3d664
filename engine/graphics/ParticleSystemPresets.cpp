// Ready-made particle systems. Callers give them their own texture and tune what they need.
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr const char* kDefaultTextureFile = "particle_default.png";

}  // namespace

ParticleSystem* ParticleSystem::createQuad(unsigned total) {
  auto* system = new ParticleSystem();
  if (!system->initWithTotalParticles(total)) return finishCreate(system, false);
  system->setTexture(TextureCache::shared()->addImage(kDefaultTextureFile));
  return finishCreate(system, true);
}

ParticleSystem* ParticleSystem::createExplosion() {
  constexpr unsigned kTotal = 100;
  ParticleSystem* system = createQuad(kTotal);
  if (!system) return nullptr;
  // Everything leaves within a tenth of a second, then flies out and fades.
  system->setDuration(0.1f);
  system->setEmissionRate(kTotal / system->getDuration());
  system->setAngle(90);
  system->setAngleVar(360);
  system->setSpeed(90);
  system->setSpeedVar(40);
  system->setLife(0.9f);
  system->setLifeVar(0.4f);
  system->setStartSize(14);
  system->setStartSizeVar(6);
  system->setEndSize(4);
  system->setEndSizeVar(2);
  system->setStartSpinVar(180);
  system->setEndSpinVar(360);
  system->setStartColor({1.0f, 0.85f, 0.6f, 1.0f});
  system->setStartColorVar({0.0f, 0.1f, 0.2f, 0.0f});
  system->setEndColor({0.8f, 0.4f, 0.2f, 0.0f});
  return system;
}

ParticleSystem* ParticleSystem::createSnow() {
  constexpr unsigned kTotal = 200;
  ParticleSystem* system = createQuad(kTotal);
  if (!system) return nullptr;
  const Size win = Director::shared()->getWinSize();
  // Flakes start just above the top edge, anywhere along it, and drift down for most of a minute.
  system->setPosition(win.width / 2, win.height + 10);
  system->setPosVar({win.width / 2, 0});
  system->setGravity({0, -1});
  system->setAngle(-90);
  system->setAngleVar(5);
  system->setSpeed(5);
  system->setSpeedVar(1);
  system->setRadialAccelVar(1);
  system->setTangentialAccelVar(1);
  system->setLife(45);
  system->setLifeVar(15);
  system->setEmissionRate(10);
  system->setStartSize(10);
  system->setStartSizeVar(5);
  system->setEndSize(kSizeSameAsStart);
  system->setStartColor({1, 1, 1, 1});
  system->setStartColorVar({0, 0, 0, 0.2f});
  system->setEndColor({1, 1, 1, 0});
  return system;
}

}  // namespace eng
