#pragma once
// Screenshots of a run (--shots DIR --shot-every N): every N-th frame's draw list as a PNG file,
// drawn without a display. Only builds with SDL2 can take them.
#include <functional>
#include <string>

#include "hosts/headless/SimOptions.h"

// What to call after each frame (the frame's number, counted from 1); empty when the options ask
// for no screenshots, or when they cannot be taken, which `error` then says. Every screenshot
// that cannot be written adds one to `unwritten` (which must outlive the hook).
namespace tumbleroo::headless {

std::function<void(long frame)> makeShotHook(const SimOptions& options, std::string& error, long& unwritten);

}  // namespace tumbleroo::headless
