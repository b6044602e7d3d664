#pragma once
// Command-line options of the desktop host.
#include <optional>
#include <string>

namespace tumbleroo::desktop {

struct DesktopOptions {
  std::optional<long> autoplayFrames;  // play by itself for this many frames, then quit
  std::string recordFile;              // --record: write what the game is handed to this recording
  std::string replayFile;              // --replay: show this recording instead of playing
  std::string traceFile;               // --trace: the game's events as JSON Lines, as the sim writes them
  bool showAdArea = false;             // --show-ad-area: mark where the platform's banner would show
  bool help = false;                   // --help: print the usage and open no window
  bool version = false;                // --version: print the version and open no window
};

// Parses argv; on a bad option writes a message to `error` and returns none.
std::optional<DesktopOptions> parseDesktopOptions(int argc, char** argv, std::string& error);
// What --help prints.
std::string desktopUsage();

}  // namespace tumbleroo::desktop
