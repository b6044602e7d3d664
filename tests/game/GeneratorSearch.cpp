/*
 * Tries the caller's draws from successive places in the process-wide lrand48 sequence, restoring
 * the state after each try.
 */
#include "tests/game/GeneratorSearch.h"

#include <algorithm>
#include <cstdlib>

namespace tumbleroo::test {
namespace {

struct GeneratorState {
  unsigned short words[3];
};

GeneratorState saveGenerator() {
  unsigned short probe[3] = {0, 0, 0};
  GeneratorState saved{};
  // seed48 installs the probe and hands back the state it replaced.
  const unsigned short* previous = seed48(probe);
  // seed48 returns a pointer to its internal buffer, which the next call overwrites, so the words
  // are copied first.
  std::copy(previous, previous + 3, saved.words);
  seed48(saved.words);
  return saved;
}

}  // namespace

bool advanceGeneratorUntil(const std::function<bool()>& comingDraws, int limit) {
  for (int i = 0; i < limit; ++i) {
    GeneratorState here = saveGenerator();
    const bool found = comingDraws();
    seed48(here.words);
    if (found) return true;
    lrand48();
  }
  return false;
}

}  // namespace tumbleroo::test
