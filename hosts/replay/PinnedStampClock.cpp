/*
 * Replaces the stamp clock with one that counts a driver's frames, kept in file-wide state because
 * the clock hook is a plain function.
 */
#include "hosts/replay/PinnedStampClock.h"

#include "TXLibrary/menu/StampSeedClock.h"

namespace tumbleroo::replay {

namespace {
constexpr long kFramesPerSecond = 60;
std::time_t g_start = 0;
const core::FrameDriver* g_frames = nullptr;

std::time_t pinnedSeconds() {
  const auto frames = g_frames ? static_cast<long>(g_frames->framesRun()) : 0;
  // Whole division: frames 0 to 59 add nothing, frame 60 adds one second.
  return g_start + static_cast<std::time_t>(frames / kFramesPerSecond);
}
}  // namespace

void pinStampClock(std::time_t start, const core::FrameDriver& frames) {
  g_start = start;
  g_frames = &frames;
  setStampSeedClock(pinnedSeconds);
}

void unpinStampClock() {
  setStampSeedClock(nullptr);
  g_frames = nullptr;
}

}  // namespace tumbleroo::replay
