#pragma once
// A quad particle system in gravity mode: a fixed pool of particles emitted at a rate from the
// node's own position, moved by gravity and radial and tangential acceleration, and drawn as one
// textured quad each. Particles live in the node's local space, so they move with the node.
#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/graphics/ParticleArrays.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class ParticleSystem : public Node {
 public:
  // Duration of a system that emits until it is stopped.
  static constexpr float kDurationForever = -1;
  // End size meaning "the particle keeps its start size".
  static constexpr float kSizeSameAsStart = -1;
  // Larger totals are refused (with a log line) so a bad value cannot exhaust memory.
  static constexpr unsigned kMaxTotalParticles = 10000;

  // A system with room for `total` particles and neutral settings (autoreleased).
  static ParticleSystem* createQuad(unsigned total);
  // A one-shot burst flung in every direction that fades out (autoreleased).
  static ParticleSystem* createExplosion();
  // Soft white flakes falling slowly from just above the window's top edge (autoreleased).
  static ParticleSystem* createSnow();

  bool initWithTotalParticles(unsigned total);

  // ---- running --------------------------------------------------------------------------
  // Re-fires: drops every live particle, restarts emission and the elapsed duration.
  void resetSystem();
  // Stops emitting; live particles run out their lives.
  void stopSystem();
  bool isActive() const { return active_; }
  std::size_t getParticleCount() const { return count_; }
  // Slots allocated so far: the largest total ever set.
  std::size_t getPoolCapacity() const { return poolCapacity_; }
  // One step of dt seconds of scheduler time: emission, then motion. Runs every frame on stage.
  void update(float dt);

  void onEnter() override;
  void onExit() override;
  void draw(const RenderState& self) override;

  // ---- emission ---------------------------------------------------------------------------
  // Lowering the total drops the live particles beyond it at once.
  void setTotalParticles(unsigned total);
  unsigned getTotalParticles() const { return total_; }
  // Seconds of scheduler time; kDurationForever (any negative value) never runs out.
  void setDuration(float seconds) { duration_ = seconds; }
  float getDuration() const { return duration_; }
  // Particles per second.
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float getEmissionRate() const { return emissionRate_; }
  // Spread of the start position around the node's origin, in points (± each component).
  void setPosVar(Point variance) { posVar_ = variance; }
  Point getPosVar() const { return posVar_; }

  // ---- motion: points per second (squared for accelerations); angle in degrees, 0 = right, 90 = up
  void setGravity(Point gravity) { gravity_ = gravity; }
  Point getGravity() const { return gravity_; }
  void setAngle(float degrees) { angle_ = degrees; }
  float getAngle() const { return angle_; }
  void setAngleVar(float degrees) { angleVar_ = degrees; }
  float getAngleVar() const { return angleVar_; }
  void setSpeed(float speed) { speed_ = speed; }
  float getSpeed() const { return speed_; }
  void setSpeedVar(float speed) { speedVar_ = speed; }
  float getSpeedVar() const { return speedVar_; }
  // Along the direction from the node's origin to the particle.
  void setRadialAccel(float accel) { radialAccel_ = accel; }
  float getRadialAccel() const { return radialAccel_; }
  void setRadialAccelVar(float accel) { radialAccelVar_ = accel; }
  float getRadialAccelVar() const { return radialAccelVar_; }
  // Perpendicular to the radial direction, counter-clockwise.
  void setTangentialAccel(float accel) { tangentialAccel_ = accel; }
  float getTangentialAccel() const { return tangentialAccel_; }
  void setTangentialAccelVar(float accel) { tangentialAccelVar_ = accel; }
  float getTangentialAccelVar() const { return tangentialAccelVar_; }

  // ---- life in seconds of scheduler time -----------------------------------------------
  void setLife(float seconds) { life_ = seconds; }
  float getLife() const { return life_; }
  void setLifeVar(float seconds) { lifeVar_ = seconds; }
  float getLifeVar() const { return lifeVar_; }

  // ---- looks: spin in degrees (positive clockwise), sizes in points ---------------------
  void setStartSpin(float degrees) { startSpin_ = degrees; }
  float getStartSpin() const { return startSpin_; }
  void setStartSpinVar(float degrees) { startSpinVar_ = degrees; }
  float getStartSpinVar() const { return startSpinVar_; }
  void setEndSpin(float degrees) { endSpin_ = degrees; }
  float getEndSpin() const { return endSpin_; }
  void setEndSpinVar(float degrees) { endSpinVar_ = degrees; }
  float getEndSpinVar() const { return endSpinVar_; }
  void setStartSize(float points) { startSize_ = points; }
  float getStartSize() const { return startSize_; }
  void setStartSizeVar(float points) { startSizeVar_ = points; }
  float getStartSizeVar() const { return startSizeVar_; }
  // kSizeSameAsStart keeps each particle at its start size.
  void setEndSize(float points) { endSize_ = points; }
  float getEndSize() const { return endSize_; }
  void setEndSizeVar(float points) { endSizeVar_ = points; }
  float getEndSizeVar() const { return endSizeVar_; }
  // Colours are clamped to [0, 1] per component after the variance is applied.
  void setStartColor(Color4F color) { startColor_ = color; }
  Color4F getStartColor() const { return startColor_; }
  void setStartColorVar(Color4F variance) { startColorVar_ = variance; }
  Color4F getStartColorVar() const { return startColorVar_; }
  void setEndColor(Color4F color) { endColor_ = color; }
  Color4F getEndColor() const { return endColor_; }
  void setEndColorVar(Color4F variance) { endColorVar_ = variance; }
  Color4F getEndColorVar() const { return endColorVar_; }

  // The texture is retained; none draws untextured quads.
  void setTexture(Texture* texture) { texture_ = texture; }
  Texture* getTexture() const { return texture_.get(); }
  void setBlendAdditive(bool additive) { blendAdditive_ = additive; }
  bool isBlendAdditive() const { return blendAdditive_; }

 private:
  void emit(float dt);
  void spawn(std::size_t slot);
  void advanceParticles(float dt);
  void dropExpired();
  float randomSigned() { return random_.unit() * 2 - 1; }

  ParticleArrays particles_;
  std::size_t poolCapacity_ = 0;  // the largest total set: slots the arrays hold
  bool spins_ = false;            // some live particle has a rotation or a spin rate
  std::size_t count_ = 0;
  unsigned total_ = 0;
  bool active_ = true;
  double elapsed_ = 0;     // seconds since the last (re-)fire
  double emitCredit_ = 0;  // particles owed by the rate but not yet emitted
  Random random_;          // its own, so particles never move the game's lrand48 sequence

  float duration_ = kDurationForever;
  float emissionRate_ = 0;
  Point posVar_;
  Point gravity_;
  float angle_ = 0, angleVar_ = 0;
  float speed_ = 0, speedVar_ = 0;
  float radialAccel_ = 0, radialAccelVar_ = 0;
  float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
  float life_ = 1, lifeVar_ = 0;
  float startSpin_ = 0, startSpinVar_ = 0;
  float endSpin_ = 0, endSpinVar_ = 0;
  float startSize_ = 8, startSizeVar_ = 0;
  float endSize_ = kSizeSameAsStart, endSizeVar_ = 0;
  Color4F startColor_, startColorVar_{0, 0, 0, 0};
  Color4F endColor_, endColorVar_{0, 0, 0, 0};
  Ref<Texture> texture_;
  bool blendAdditive_ = false;
};

}  // namespace eng
