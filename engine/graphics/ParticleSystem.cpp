/*
 * Simulates a pool of particles and draws each live one as a quad. While the node is on stage the
 * scheduled update() emits first and then advances, and the live particles are kept packed in
 * slots 0 to count_ - 1 of pool_. spawn() picks the random start values and per-second rates once,
 * so advanceParticles() only integrates them and draw() only reads the result.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/QuadGeometry.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float clampUnit(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Rounds to the nearest step, so 0.5 (127.5) becomes 128; the clamp keeps the cast within a byte.
std::uint8_t toByte(float unit) {
  return static_cast<std::uint8_t>(std::lround(clampUnit(unit) * 255));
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

// Keeps count_ <= total_ <= pool_.size(), the bound that lets emit() index the pool without a
// check. Lowering the total from 100 to 40 with 70 live keeps the first 40 slots.
void ParticleSystem::setTotalParticles(unsigned total) {
  if (total > kMaxTotalParticles) {
    logTagged(LogPriority::Warn, kEngineLogTag, "particle total %u refused, using the cap %u", total,
              kMaxTotalParticles);
    total = kMaxTotalParticles;
  }
  // The pool only grows, here and never while stepping, so totals can go down and up for free.
  if (total > pool_.size()) pool_.resize(total);
  total_ = total;
  count_ = std::min<std::size_t>(count_, total_);
}

// Old slots need no clearing, because spawn() overwrites every field of a particle before it
// counts as live.
void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCredit_ = 0;
  count_ = 0;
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
  // Particles emitted here are advanced by the full dt in the same step, which is also what
  // removes one spawned with zero life.
  if (active_) emit(dt);
  advanceParticles(dt);
}

void ParticleSystem::emit(float dt) {
  // The credit carries fractions between steps: at 10 per second and dt = 0.25 it grows by 2.5, so
  // 2 particles appear on the first step and 3 on the second.
  if (count_ < total_ && emissionRate_ > 0) emitCredit_ += static_cast<double>(emissionRate_) * dt;
  while (count_ < total_ && emitCredit_ >= 1) {
    spawn(pool_[count_++]);
    emitCredit_ -= 1;
  }
  // A full pool owes nothing: freed slots refill at the rate, not in a burst.
  if (count_ >= total_) emitCredit_ -= std::floor(emitCredit_);

  elapsed_ += dt;
  // Tested after emission, so the step that crosses the end still emits for its whole dt, and a
  // duration of 0 gets one step.
  if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
}

void ParticleSystem::spawn(Particle& p) {
  p.pos = {posVar_.x * randomSigned(), posVar_.y * randomSigned()};

  const float angle = (angle_ + angleVar_ * randomSigned()) * kRadiansPerDegree;
  const float speed = speed_ + speedVar_ * randomSigned();
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.radialAccel = radialAccel_ + radialAccelVar_ * randomSigned();
  p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * randomSigned();

  p.timeToLive = std::max(0.0f, life_ + lifeVar_ * randomSigned());
  // A particle without life is dropped on this step; rates of change for it stay finite.
  const float perLife = p.timeToLive > 0 ? 1 / p.timeToLive : 0;

  // Drawn into locals because C++ leaves the evaluation order of function arguments open; this
  // ties each random value to its channel.
  const float sr = randomSigned(), sg = randomSigned(), sb = randomSigned(), sa = randomSigned();
  p.color = variedColor(startColor_, startColorVar_, sr, sg, sb, sa);
  const float er = randomSigned(), eg = randomSigned(), eb = randomSigned(), ea = randomSigned();
  const Color4F end = variedColor(endColor_, endColorVar_, er, eg, eb, ea);
  // Rates spread the change over the whole life: a fall from 1 to 0 in 0.5 seconds is -2 per
  // second.
  p.colorPerSecond = {(end.r - p.color.r) * perLife, (end.g - p.color.g) * perLife,
                      (end.b - p.color.b) * perLife, (end.a - p.color.a) * perLife};

  p.size = std::max(0.0f, startSize_ + startSizeVar_ * randomSigned());
  // An exact comparison works because the marker is stored unchanged, never computed.
  if (endSize_ == kSizeSameAsStart) {
    p.sizePerSecond = 0;
  } else {
    const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * randomSigned());
    p.sizePerSecond = (endSize - p.size) * perLife;
  }

  p.rotation = startSpin_ + startSpinVar_ * randomSigned();
  const float endSpin = endSpin_ + endSpinVar_ * randomSigned();
  p.rotationPerSecond = (endSpin - p.rotation) * perLife;
}

void ParticleSystem::advanceParticles(float dt) {
  std::size_t i = 0;
  while (i < count_) {
    Particle& p = pool_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) {
      // Swap-remove: the last live particle takes this slot and is stepped next.
      p = pool_[--count_];
      continue;
    }
    Point radial;
    const float distance = std::hypot(p.pos.x, p.pos.y);
    // The test avoids dividing by zero for a particle exactly on the origin, as on its first step
    // when posVar_ is zero.
    if (distance > 0) radial = p.pos * (1 / distance);
    // The radial unit vector turned by 90 degrees: (1, 0) with an acceleration of 20 gives (0,
    // 20).
    const Point tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
    const Point accel = radial * p.radialAccel + tangential + gravity_;
    // Velocity changes before position, so this step's acceleration already affects this step's
    // move: from rest, gravity of -100 over 0.1 seconds moves the particle by -1.
    p.velocity = p.velocity + accel * dt;
    p.pos = p.pos + p.velocity * dt;

    // Colours are not clamped while stepping; toByte() does that when they are drawn.
    p.color.r += p.colorPerSecond.r * dt;
    p.color.g += p.colorPerSecond.g * dt;
    p.color.b += p.colorPerSecond.b * dt;
    p.color.a += p.colorPerSecond.a * dt;
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.rotation += p.rotationPerSecond * dt;
    ++i;
  }
}

void ParticleSystem::draw(const RenderState& self) {
  if (!self.list || count_ == 0) return;
  const BlendMode blend = blendAdditive_ ? BlendMode::Additive : BlendMode::Alpha;
  const float opacity = self.opacity / 255.0f;
  const Rect wholeTexture(0, 0, 1, 1);
  for (std::size_t i = 0; i < count_; ++i) {
    const Particle& p = pool_[i];
    const float half = p.size / 2;
    // Spin turns clockwise, like node rotation.
    const float radians = p.rotation * kRadiansPerDegree;
    const float c = std::cos(radians), s = std::sin(radians);
    // The quad is centred on its own origin, so it spins about its middle before being moved to
    // the particle's position.
    const Transform placed{c, -s, s, c, p.pos.x, p.pos.y};
    const Color4B color{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a * opacity)};
    self.list->addQuad(
        texture_.get(), blend,
        makeQuad(self.world * placed, Rect(-half, -half, p.size, p.size), wholeTexture, color));
  }
}

}  // namespace eng
