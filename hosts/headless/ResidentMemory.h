#pragma once
// The process's resident memory, for soak runs that watch it stay flat.
#include <cstddef>

namespace tumbleroo::headless {

// Resident set size in KiB, from /proc/self/statm; 0 when it cannot be read.
std::size_t residentKiB();

}  // namespace tumbleroo::headless
