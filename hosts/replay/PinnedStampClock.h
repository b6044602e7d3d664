#pragma once
// The result panel's stamp seeds the game's generator with the clock's seconds. In a recorded
// run, its replay and the sim, that clock is pinned to the frames: `start` seconds at frame 0
// and one more every 60 frames, so a stamp draws alike in each run of the same frames.
#include <ctime>

#include "hosts/core/FrameDriver.h"

namespace tumbleroo::replay {

// `frames` must outlive the pin.
void pinStampClock(std::time_t start, const core::FrameDriver& frames);
// Back to the real time.
void unpinStampClock();

}  // namespace tumbleroo::replay
