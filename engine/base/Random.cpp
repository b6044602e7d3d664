/*
 * Steps a 64-bit xorshift state and scales its 32-bit outputs to integer ranges or fractions.
 */
#include "engine/base/Random.h"

namespace eng {

Random& Random::shared() {
  static Random generator;
  return generator;
}

std::uint32_t Random::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

int Random::between(int lo, int hi) {
  if (hi <= lo) return lo;
  // 64-bit arithmetic keeps the full int range, a span of 2^32, from overflowing.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // Multiply-shift keeps the spread even without a modulo bias worth speaking of.
  const auto pick = (static_cast<std::uint64_t>(next()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(pick));
}

// 24 bits fit a float exactly, so the largest result is 16777215/16777216, just below 1.
float Random::unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace eng
