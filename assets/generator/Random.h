#pragma once
// A tiny fixed-seed generator, so every build draws the same scatter of stones and trees.
#include <cstdint>

namespace assetgen {

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  // Uniform in [lo, hi).
  float range(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  std::uint32_t state_;
};

}  // namespace assetgen
