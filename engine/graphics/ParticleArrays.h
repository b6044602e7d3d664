#pragma once
// The particles of one system, one flat array per property: slot i of every array is particle i,
// so a step over the live ones is a single loop over contiguous floats that the compiler can
// turn into vector instructions.
#include <cstddef>
#include <vector>

namespace eng {

class ParticleArrays {
 public:
  enum Field : std::size_t {
    kPosX,  // points, node space
    kPosY,
    kVelX,  // points per second
    kVelY,
    kRadialAccel,      // points per second squared
    kTangentialAccel,  //
    kRed,              // colour components in [0, 1] at spawn
    kGreen,
    kBlue,
    kAlpha,
    kRedPerSecond,
    kGreenPerSecond,
    kBluePerSecond,
    kAlphaPerSecond,
    kSize,  // points
    kSizePerSecond,
    kRotation,  // degrees, clockwise
    kRotationPerSecond,
    kTimeToLive,  // seconds
    kFieldCount
  };

  // Slots come in whole groups of this many, so that the loops over them run in whole vector
  // steps and need no tail: the slots past the live particles in the last group are free ones,
  // whose fields a particle that spawns there writes anew, so working on them does no harm.
  static constexpr std::size_t kGroup = 8;
  static constexpr std::size_t wholeGroups(std::size_t count) {
    return (count + kGroup - 1) / kGroup * kGroup;
  }

  std::size_t capacity() const { return capacity_; }
  // Room for at least `capacity` particles, keeping the first `live` of them. Never shrinks.
  void reserve(std::size_t capacity, std::size_t live);

  float* operator[](Field field) { return data_.data() + field * capacity_; }
  const float* operator[](Field field) const { return data_.data() + field * capacity_; }

  // Particle `from` takes slot `to` (what `to` held is gone).
  void move(std::size_t from, std::size_t to);

 private:
  std::vector<float> data_;  // kFieldCount arrays of capacity_ floats, one after the other
  std::size_t capacity_ = 0;
};

}  // namespace eng
