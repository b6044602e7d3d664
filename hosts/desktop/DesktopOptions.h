#pragma once
// Command-line options of the desktop host.
#include <optional>
#include <string>

namespace tumbleroo::desktop {

struct DesktopOptions {
  std::optional<long> autoplayFrames;  // play by itself for this many frames, then quit
};

// Parses argv; on a bad option writes a message to `error` and returns none.
std::optional<DesktopOptions> parseDesktopOptions(int argc, char** argv, std::string& error);

}  // namespace tumbleroo::desktop
