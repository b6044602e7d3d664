#pragma once
// The engine's own pseudo-random generator (xorshift64*), so engine effects never draw from the
// C library's generator that the game's sequence depends on.
#include <cstdint>

namespace eng {

class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;

  explicit Random(std::uint64_t value = kDefaultSeed) { seed(value); }
  // The generator shared by engine effects; starts from kDefaultSeed in every process.
  static Random& shared();

  // A zero seed (which xorshift cannot leave) is replaced by the default.
  void seed(std::uint64_t value) { state_ = value ? value : kDefaultSeed; }
  std::uint32_t next() {
    state_ = advanced(state_);
    return output(state_);
  }
  // Uniform in [lo, hi], both included; lo > hi gives lo (and draws nothing).
  int between(int lo, int hi) { return hi <= lo ? lo : pick(next(), lo, hi); }
  // Uniform in [0, 1).
  float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

 private:
  friend class RandomPairs;  // draws pairs in bulk from the same state

  static constexpr std::uint64_t advanced(std::uint64_t s) {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s;
  }
  static constexpr std::uint64_t kOutputFactor = 0x2545F4914F6CDD1Dull;
  static constexpr std::uint32_t output(std::uint64_t s) {
    return static_cast<std::uint32_t>((s * kOutputFactor) >> 32);
  }
  // Multiply-shift keeps the spread even without a modulo bias worth speaking of.
  static int pick(std::uint32_t draw, int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    const auto offset = (static_cast<std::uint64_t>(draw) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(offset));
  }

  std::uint64_t state_ = kDefaultSeed;
};

}  // namespace eng
