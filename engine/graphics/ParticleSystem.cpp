/*
 * Carries a pool of particles through emission, stepping, removal and drawing. On each update,
 * time is first turned into new particles appended after the live ones; then the live ones are
 * stepped and expired ones are overwritten from the end. This keeps the live particles in slots
 * [0, count_), the range handed to the kernels for stepping and drawing. Emission ends once the
 * duration has run out, while stepping goes on for the particles still alive.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/ParticleKernels.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float clampUnit(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

Color4F variedColor(Color4F base, Color4F variance, float r, float g, float b, float a) {
  return {clampUnit(base.r + variance.r * r), clampUnit(base.g + variance.g * g),
          clampUnit(base.b + variance.b * b), clampUnit(base.a + variance.a * a)};
}

}  // namespace

bool ParticleSystem::initWithTotalParticles(unsigned total) {
  if (!init()) return false;
  setTotalParticles(total);
  return true;
}

void ParticleSystem::setTotalParticles(unsigned total) {
  if (total > kMaxTotalParticles) {
    logTagged(LogPriority::Warn, kEngineLogTag, "particle total %u refused, using the cap %u", total,
              kMaxTotalParticles);
    total = kMaxTotalParticles;
  }
  // The pool only grows, here and never while stepping, so totals can go down and up for free.
  if (total > poolCapacity_) {
    particles_.reserve(total, count_);
    // Keeps the total asked for, not the rounded array size: for 100 the arrays hold 104 slots.
    poolCapacity_ = total;
  }
  total_ = total;
  count_ = std::min<std::size_t>(count_, total_);
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCredit_ = 0;
  // The arrays keep their old values, since spawn overwrites every field of the slot it takes.
  count_ = 0;
  spins_ = false;
}

void ParticleSystem::stopSystem() {
  active_ = false;
  emitCredit_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  schedule(&ParticleSystem::update);
}

void ParticleSystem::onExit() {
  unschedule(&ParticleSystem::update);
  Node::onExit();
}

void ParticleSystem::update(float dt) {
  if (active_) emit(dt);
  advanceParticles(dt);
}

void ParticleSystem::emit(float dt) {
  if (count_ < total_ && emissionRate_ > 0) emitCredit_ += static_cast<double>(emissionRate_) * dt;
  // At a rate of 10 and a dt of 0.25 the credit reaches 2.5: two particles spawn and 0.5 carries
  // over.
  while (count_ < total_ && emitCredit_ >= 1) {
    spawn(count_++);
    emitCredit_ -= 1;
  }
  // A full pool owes nothing: freed slots refill at the rate, not in a burst.
  if (count_ >= total_) emitCredit_ -= std::floor(emitCredit_);

  elapsed_ += dt;
  // Checked after emitting, so the step that reaches the duration still emits for its whole dt,
  // and a duration of 0 emits for one step.
  if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
}

void ParticleSystem::spawn(std::size_t slot) {
  using F = ParticleArrays;
  ParticleArrays& p = particles_;
  p[F::kPosX][slot] = posVar_.x * randomSigned();
  p[F::kPosY][slot] = posVar_.y * randomSigned();

  const float angle = (angle_ + angleVar_ * randomSigned()) * kRadiansPerDegree;
  const float speed = speed_ + speedVar_ * randomSigned();
  p[F::kVelX][slot] = std::cos(angle) * speed;
  p[F::kVelY][slot] = std::sin(angle) * speed;
  p[F::kRadialAccel][slot] = radialAccel_ + radialAccelVar_ * randomSigned();
  p[F::kTangentialAccel][slot] = tangentialAccel_ + tangentialAccelVar_ * randomSigned();

  const float timeToLive = std::max(0.0f, life_ + lifeVar_ * randomSigned());
  p[F::kTimeToLive][slot] = timeToLive;
  // A particle without life is dropped on this step; rates of change for it stay finite.
  const float perLife = timeToLive > 0 ? 1 / timeToLive : 0;

  // Drawn into locals first because C++ leaves the evaluation order of function arguments open,
  // while these declarators run left to right.
  const float sr = randomSigned(), sg = randomSigned(), sb = randomSigned(), sa = randomSigned();
  const Color4F start = variedColor(startColor_, startColorVar_, sr, sg, sb, sa);
  const float er = randomSigned(), eg = randomSigned(), eb = randomSigned(), ea = randomSigned();
  const Color4F end = variedColor(endColor_, endColorVar_, er, eg, eb, ea);
  p[F::kRed][slot] = start.r;
  p[F::kGreen][slot] = start.g;
  p[F::kBlue][slot] = start.b;
  p[F::kAlpha][slot] = start.a;
  // Alpha going from 1 to 0 over 2 seconds gives -0.5 per second. The last step may overshoot the
  // end colour; the conversion to bytes clamps it when drawing.
  p[F::kRedPerSecond][slot] = (end.r - start.r) * perLife;
  p[F::kGreenPerSecond][slot] = (end.g - start.g) * perLife;
  p[F::kBluePerSecond][slot] = (end.b - start.b) * perLife;
  p[F::kAlphaPerSecond][slot] = (end.a - start.a) * perLife;

  const float size = std::max(0.0f, startSize_ + startSizeVar_ * randomSigned());
  p[F::kSize][slot] = size;
  // An exact match with the marker -1; any other negative end size goes through the clamp below
  // and shrinks the particle to 0.
  if (endSize_ == kSizeSameAsStart) {
    p[F::kSizePerSecond][slot] = 0;
  } else {
    const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomSigned());
    p[F::kSizePerSecond][slot] = (endSize - size) * perLife;
  }

  const float rotation = startSpin_ + startSpinVar_ * randomSigned();
  const float endSpin = endSpin_ + endSpinVar_ * randomSigned();
  p[F::kRotation][slot] = rotation;
  p[F::kRotationPerSecond][slot] = (endSpin - rotation) * perLife;
  if (rotation != 0 || p[F::kRotationPerSecond][slot] != 0) spins_ = true;
}

void ParticleSystem::advanceParticles(float dt) {
  // Particles whose life runs out on this step take it too; dropExpired removes them after.
  if (stepParticles(particles_, count_, gravity_, dt) > 0) dropExpired();
}

void ParticleSystem::dropExpired() {
  const float* life = particles_[ParticleArrays::kTimeToLive];
  std::size_t i = 0;
  // With 5 live and slots 1 and 4 expired, slot 4 moves into 1 and is found expired too, then slot
  // 3 moves in and stays, leaving 3. Draw order changes as a result.
  while (i < count_) {
    if (life[i] > 0) {
      ++i;
      continue;
    }
    // Swap-remove: the last live particle takes this slot and is looked at next.
    particles_.move(--count_, i);
  }
  if (count_ == 0) spins_ = false;
}

void ParticleSystem::draw(const RenderState& self) {
  if (!self.list || count_ == 0) return;
  const BlendMode blend = blendAdditive_ ? BlendMode::Additive : BlendMode::Alpha;
  writeParticleQuads(particles_, count_, spins_, self.world, static_cast<float>(self.opacity) / 255.0f,
                     self.list->appendQuads(texture_.get(), blend, count_));
}

}  // namespace eng
