#include "engine/base/Random.h"

namespace eng {

Random& Random::shared() {
  static Random generator;
  return generator;
}

const Random::Jump& Random::jump(std::size_t steps) {
  static Jump cached{};
  static std::size_t cachedSteps = 0;
  if (steps != cachedSteps) {
    // Each unit state stepped on its own; the 64 chains are independent, so they overlap.
    for (int bit = 0; bit < 64; ++bit) cached[bit] = std::uint64_t{1} << bit;
    for (std::size_t i = 0; i < steps; ++i) {
      for (std::uint64_t& s : cached) s = advanced(s);
    }
    cachedSteps = steps;
  }
  return cached;
}

std::uint64_t Random::jumped(const Jump& jump, std::uint64_t state) {
  std::uint64_t out = 0;
  for (int bit = 0; bit < 64; ++bit) out ^= jump[bit] & (std::uint64_t{0} - ((state >> bit) & 1));
  return out;
}

}  // namespace eng
