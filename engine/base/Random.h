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
  std::uint32_t next();
  // Uniform in [lo, hi], both included; lo > hi gives lo.
  int between(int lo, int hi);
  // Uniform in [0, 1).
  float unit();

 private:
  std::uint64_t state_ = kDefaultSeed;
};

}  // namespace eng
