#pragma once
// The clock whose seconds seed the random draws of the result panel's personal-best stamp.
// It is the real time; the replay tool and tests may set a fixed clock so that a run repeats
// byte for byte.
#include <ctime>

using StampSeedClock = std::time_t (*)();

// Seconds from the clock in use (the real time unless one was set).
std::time_t stampSeedSeconds();
// Seam for the replay tool and tests: none puts the real time back.
void setStampSeedClock(StampSeedClock clock);
