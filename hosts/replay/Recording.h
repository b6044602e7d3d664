#pragma once
// A recorded run of the game: what it started from and everything that reached it by frame.
#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "hosts/core/InputEvent.h"
#include "hosts/replay/PlatformAnswer.h"

namespace tumbleroo::replay {

struct StoredFile {
  std::string name;  // a plain file name in the writable directory
  std::string bytes;
  bool operator==(const StoredFile&) const = default;
};

struct Recording {
  static constexpr int kFormatVersion = 1;

  // The C library generator's 48-bit state when the game started (seed48 order: low word first).
  std::array<unsigned short, 3> generator{};
  std::time_t clock = 0;  // the stamp clock's seconds at frame 0
  int surfaceWidth = 0;   // the surface the native init was given, pixels
  int surfaceHeight = 0;
  std::vector<StoredFile> files;  // the stores as the game found them
  std::vector<core::InputEvent> inputs;
  std::vector<PlatformAnswer> answers;
  long frames = 0;  // director frames the run lasted
  bool operator==(const Recording&) const = default;
};

}  // namespace tumbleroo::replay
