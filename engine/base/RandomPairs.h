#pragma once
// Pairs of draws of the engine's generator in bulk, the x and y of many points: the values, and
// the state left behind, are those of the same draws one at a time. They are drawn in four
// interleaved streams, each started a quarter of the way along by a jump (the generator is
// linear over bits), side by side in vector lanes. The grid shake draws 1,476 pairs a frame: the
// played game frame took 4.06 us with draws one at a time against 3.41 with these (pinned,
// alternating; 51.8k against 42.0k instructions).
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Random.h"

namespace eng {

class RandomPairs {
 public:
  // n pairs of draws of random.between(lo, hi), each pair handed to put(index, first, second)
  // once, though not in the order of the index; as 2n calls of between in a row.
  template <class Put>
  static void between(Random& random, int lo, int hi, std::size_t n, Put&& put);

 private:
  // Below this many pairs per stream the jump costs more than it saves.
  static constexpr std::size_t kMinStreamPairs = 8;
  static constexpr std::size_t kStreams = 4;
  // Steps each of the kStreams states `steps` times by a pair of draws, each picked as
  // lo + draw × span / 2^32, into pairs[(i × kStreams + k) × 2] and the element after it (step i,
  // stream k). One loop over the streams, so it compiles to vector instructions.
  static void drawPairs(std::uint64_t* streams, std::size_t steps, int lo, std::uint64_t span, int* pairs);
  // The images of the 64 unit states after `steps` steps: the state after `steps` steps is the
  // exclusive or of those whose bits are set in the state before. Cached for the last count.
  using Jump = std::array<std::uint64_t, 64>;
  static const Jump& jump(std::size_t steps);
  static std::uint64_t jumped(const Jump& jump, std::uint64_t state);
};

template <class Put>
void RandomPairs::between(Random& random, int lo, int hi, std::size_t n, Put&& put) {
  const std::size_t share = n / kStreams;  // pairs per stream
  std::size_t done = 0;
  if (hi > lo && share >= kMinStreamPairs) {
    const Jump& ahead = jump(2 * share);
    std::uint64_t s[kStreams] = {random.state_};
    for (std::size_t k = 1; k < kStreams; ++k) s[k] = jumped(ahead, s[k - 1]);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    constexpr std::size_t kBlock = 64;  // steps drawn at a time
    int pairs[kBlock * kStreams * 2];
    for (std::size_t from = 0; from < share; from += kBlock) {
      const std::size_t steps = share - from < kBlock ? share - from : kBlock;
      drawPairs(s, steps, lo, span, pairs);
      for (std::size_t i = 0; i < steps; ++i) {
        for (std::size_t k = 0; k < kStreams; ++k) {
          const int* pair = pairs + (i * kStreams + k) * 2;
          put(k * share + from + i, pair[0], pair[1]);
        }
      }
    }
    random.state_ = s[kStreams - 1];
    done = kStreams * share;
  }
  for (std::size_t i = done; i < n; ++i) {
    const int first = random.between(lo, hi);
    put(i, first, random.between(lo, hi));
  }
}

}  // namespace eng
