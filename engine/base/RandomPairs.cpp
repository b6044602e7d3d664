#include "engine/base/RandomPairs.h"

#include <cstring>

#include "engine/base/VectorClones.h"

namespace eng {

const RandomPairs::Jump& RandomPairs::jump(std::size_t steps) {
  static Jump cached{};
  static std::size_t cachedSteps = 0;
  if (steps != cachedSteps) {
    // Each unit state stepped on its own; the 64 chains are independent, so they overlap.
    for (int bit = 0; bit < 64; ++bit) cached[bit] = std::uint64_t{1} << bit;
    for (std::size_t i = 0; i < steps; ++i) {
      for (std::uint64_t& s : cached) s = Random::advanced(s);
    }
    cachedSteps = steps;
  }
  return cached;
}

std::uint64_t RandomPairs::jumped(const Jump& jump, std::uint64_t state) {
  std::uint64_t out = 0;
  for (int bit = 0; bit < 64; ++bit) out ^= jump[bit] & (std::uint64_t{0} - ((state >> bit) & 1));
  return out;
}

ENG_VECTOR_CLONES void RandomPairs::drawPairs(std::uint64_t* streams, std::size_t steps, int lo,
                                              std::uint64_t span, int* pairs) {
  // The streams side by side, a lane each (a vector type of GCC's and Clang's): each operation
  // below steps them all, as advanced() and pick(output()) step one.
  using Lanes = std::uint64_t __attribute__((vector_size(kStreams * sizeof(std::uint64_t))));
  Lanes s;
  std::memcpy(&s, streams, sizeof s);
  for (std::size_t i = 0; i < steps; ++i) {
    Lanes draws[2];
    for (Lanes& draw : draws) {
      s ^= s >> 12;
      s ^= s << 25;
      s ^= s >> 27;
      draw = (((s * Random::kOutputFactor) >> 32) * span) >> 32;
    }
    for (std::size_t k = 0; k < kStreams; ++k) {
      int* pair = pairs + (i * kStreams + k) * 2;
      // In 64 bits, as in pick: the span may reach across the whole of int.
      pair[0] = static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draws[0][k]));
      pair[1] = static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draws[1][k]));
    }
  }
  std::memcpy(streams, &s, sizeof s);
}

}  // namespace eng
