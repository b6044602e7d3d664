#pragma once
// Command-line options of tumbleroo-sim.
#include <optional>
#include <string>
#include <vector>

namespace tumbleroo::headless {

struct SimOptions {
  std::optional<long> seed;           // srand48 before start; none: the generator's default sequence
  bool startIntro = false;            // --start intro: through the main menu's start button
  std::optional<long> frameCap;       // total frames; none: until the last game is over
  std::vector<long> tapFrames;        // taps at (400, 160), frames counted from the game scene's entry
  std::optional<float> botOffset;     // tap when the current target is at most this far ahead
  std::optional<unsigned> botRandom;  // seeds the bot's own generator: per-target offsets, uniform
  std::optional<float> botSpread;     // per-target offsets normal around the timing point, this spread
  bool botStamps = false;             // also collect stamp items
  std::optional<long> botStop;        // the bot stops tapping this many frames into a game
  int games = 1;
  std::string traceFile;  // "-" for standard output; empty: no trace
  bool traceFrames = false;
  std::string dataDir;              // writable directory; empty: a fresh temporary one
  bool jvm = false;                 // --jvm: the connector talks to the Java stand-in in an embedded VM
  std::string shotsDir;             // --shots: PNG screenshots go here; empty: none
  long shotEvery = 60;              // --shot-every: frames from one screenshot to the next
  std::optional<int> personalBest;  // --bests P,A: the bests (points) the platform reports
  std::optional<int> allTimeBest;
  std::string friendsFile;       // --friends: the friends JSON the platform reports
  std::optional<long> pauseAt;   // press the pause button at this frame of the game scene
  std::optional<long> resumeAt;  // press the pause scene's resume button at this frame (or once it is up)
  std::optional<int> soakEvery;  // --soak-report N: live counts and resident memory every N games
  std::string replayFile;        // --replay: play this recording instead of the bot
  bool help = false;             // --help: print the usage and run nothing
  bool tuning = false;           // --tuning: print the game's tuning numbers and run nothing
  bool version = false;          // --version: print the version and run nothing
};

// What --help prints.
std::string simUsage();

// Parses argv; on a bad option writes a message to `error` and returns none.
std::optional<SimOptions> parseSimOptions(int argc, char** argv, std::string& error);

}  // namespace tumbleroo::headless
