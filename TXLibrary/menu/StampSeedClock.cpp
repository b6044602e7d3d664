/*
 * Asks the clock that was set, or std::time when none is.
 */
#include "TXLibrary/menu/StampSeedClock.h"

namespace {
StampSeedClock g_clock = nullptr;
}  // namespace

std::time_t stampSeedSeconds() {
  return g_clock ? g_clock() : std::time(nullptr);
}

void setStampSeedClock(StampSeedClock clock) {
  g_clock = clock;
}
