#pragma once
// The engine's own pseudo-random generator (xorshift64*), so engine effects never draw from the
// C library's generator that the game's sequence depends on.
#include <array>
#include <cstddef>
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

  // n pairs of draws of between(lo, hi) (the x and y of n points), each pair handed to
  // put(index, first, second) once, though not in the order of the index: the values, and the
  // state left behind, are those of 2n calls in a row. The pairs are drawn in four interleaved
  // streams, each started a quarter of the way along by a jump (the generator is linear over
  // bits), side by side in vector lanes, so long runs take a fraction of the time.
  template <class Put>
  void betweenPairs(int lo, int hi, std::size_t n, Put&& put);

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

  static constexpr std::uint64_t advanced(std::uint64_t s) {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s;
  }
  static constexpr std::uint64_t kOutputFactor = 0x2545F4914F6CDD1Dull;
  static constexpr std::uint32_t output(std::uint64_t s) { return static_cast<std::uint32_t>((s * kOutputFactor) >> 32); }
  // Multiply-shift keeps the spread even without a modulo bias worth speaking of.
  static int pick(std::uint32_t draw, int lo, int hi) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    const auto offset = (static_cast<std::uint64_t>(draw) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(offset));
  }

  std::uint64_t state_ = kDefaultSeed;
};

template <class Put>
void Random::betweenPairs(int lo, int hi, std::size_t n, Put&& put) {
  const std::size_t share = n / kStreams;  // pairs per stream
  std::size_t done = 0;
  if (hi > lo && share >= kMinStreamPairs) {
    const Jump& ahead = jump(2 * share);
    std::uint64_t s[kStreams] = {state_};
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
    state_ = s[kStreams - 1];
    done = kStreams * share;
  }
  for (std::size_t i = done; i < n; ++i) {
    const int first = between(lo, hi);
    put(i, first, between(lo, hi));
  }
}

}  // namespace eng
