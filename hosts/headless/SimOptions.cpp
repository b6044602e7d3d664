#include "hosts/headless/SimOptions.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <sstream>
#include <vector>

#include "hosts/core/OptionNumbers.h"

namespace tumbleroo::headless {

using core::numberOption;
using core::wholeNumberOption;

namespace {
// A recording brings its own seed, input, surface, stores and platform answers.
constexpr const char* kNotWithReplay[] = {"--seed",       "--start",      "--tap",      "--bot-offset",
                                          "--bot-random", "--bot-spread", "--bot-stop", "--bot-stamps",
                                          "--games",      "--data",       "--jvm",      "--bests",
                                          "--friends",    "--pause-at",   "--resume-at"};
constexpr const char* kFlags[] = {"--bot-stamps", "--trace-frames", "--jvm"};
constexpr const char* kValued[] = {"--seed",     "--start",     "--frames",    "--tap",       "--bot-offset",
                                   "--bot-random", "--bot-spread", "--bot-stop", "--games",     "--trace",
                                   "--data",     "--shots",     "--shot-every", "--bests",    "--friends",
                                   "--pause-at", "--resume-at", "--soak-report", "--replay"};

// Stores a checked whole number in a field of whatever integer type it is.
template <class T>
void store(T& field, long long value) {
  field = static_cast<T>(value);
}
template <class T>
void store(std::optional<T>& field, long long value) {
  field = static_cast<T>(value);
}

template <std::size_t N>
bool isOneOf(const std::string& arg, const char* const (&names)[N]) {
  return std::find(std::begin(names), std::end(names), arg) != std::end(names);
}
}  // namespace

const char* simUsage() {
  return "usage: tumbleroo-sim [options]\n"
         "Runs the game at 60 frames a second of simulated time and writes a JSON Lines trace.\n"
         "  --seed N              srand48(N) before the start\n"
         "  --start game|intro    straight into a game (default), or through the main menu\n"
         "  --frames N            stop after N frames\n"
         "  --tap F1,F2,...       tap at (400, 160) at these frames of the game scene\n"
         "  --bot-offset D        the bot taps when the target is at most D points ahead\n"
         "  --bot-random S        the bot's own generator: offsets per target, seeded with S\n"
         "  --bot-spread D        offsets normal around the timing point, spread D points (0 to 1000)\n"
         "  --bot-stop F          the bot stops tapping F frames into a game\n"
         "  --bot-stamps          the bot also collects stamp items\n"
         "  --games N             play N games (1 to 2147483647; default 1)\n"
         "  --trace FILE|-        the trace (- for standard output; the HTTP client's own lines then\n"
         "                        go to standard error)\n"
         "  --trace-frames        a frame line in the trace for every frame\n"
         "  --data DIR            the writable directory (default: a fresh temporary one)\n"
         "  --bests P,A           the personal and all-time bests the platform reports\n"
         "  --friends FILE        the friends JSON the platform reports\n"
         "  --pause-at F          press the pause button at frame F of the game scene\n"
         "  --resume-at F         press resume at frame F (after --pause-at)\n"
         "  --jvm                 the Java stand-in in an embedded JVM (needs --trace FILE)\n"
         "  --shots DIR           PNG screenshots into DIR\n"
         "  --shot-every N        a screenshot every N frames (default 60)\n"
         "  --soak-report N       live counts and resident memory every N games\n"
         "  --replay FILE         play a recording instead of the bot\n"
         "  --tuning              print the game's tuning numbers (JSON) and run nothing\n"
         "  --help                this text\n"
         "Exit status: 0 when the run and every file it was asked to write went well, 1 when a file\n"
         "(the data folder's stores among them) could not be read or written, 2 for options it cannot\n"
         "take. Ctrl-C, SIGTERM and SIGHUP end the run between frames, its temporary data folder removed.\n";
}

std::optional<SimOptions> parseSimOptions(int argc, char** argv, std::string& error) {
  SimOptions o;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      o.help = true;
      return o;
    }
    if (std::string(argv[i]) == "--tuning") {
      o.tuning = true;
      return o;
    }
  }
  std::vector<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    given.push_back(arg);
    if (isOneOf(arg, kFlags)) {
      if (arg == "--bot-stamps") o.botStamps = true;
      if (arg == "--trace-frames") o.traceFrames = true;
      if (arg == "--jvm") o.jvm = true;
      continue;
    }
    if (!isOneOf(arg, kValued)) {
      error = "unknown option " + arg + " (tumbleroo-sim --help lists them)";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = "missing value for " + arg;
      return std::nullopt;
    }
    const std::string v = argv[++i];
    // Reads the value as a whole number from min to max into the field; false when it is none.
    const auto take = [&](auto& field, long long min, long long max) {
      const auto n = wholeNumberOption(arg, v, min, max, error);
      if (n) store(field, *n);
      return n.has_value();
    };
    if (arg == "--seed") {
      if (!take(o.seed, LONG_MIN, LONG_MAX)) return std::nullopt;
    } else if (arg == "--start") {
      if (v != "game" && v != "intro") {
        error = "--start wants game or intro, not \"" + v + "\"";
        return std::nullopt;
      }
      o.startIntro = v == "intro";
    } else if (arg == "--frames") {
      if (!take(o.frameCap, 0, LONG_MAX)) return std::nullopt;
    } else if (arg == "--tap") {
      std::stringstream list(v);
      std::string item;
      while (std::getline(list, item, ',')) {
        const auto n = wholeNumberOption("a frame of --tap", item, 0, LONG_MAX, error);
        if (!n) return std::nullopt;
        o.tapFrames.push_back(static_cast<long>(*n));
      }
    } else if (arg == "--bot-offset") {
      o.botOffset = numberOption(arg, v, -1000, 1000, error);
      if (!o.botOffset) return std::nullopt;
    } else if (arg == "--bot-random") {
      if (!take(o.botRandom, 0, UINT_MAX)) return std::nullopt;
    } else if (arg == "--bot-spread") {
      o.botSpread = numberOption(arg, v, 0, 1000, error);
      if (!o.botSpread) return std::nullopt;
    } else if (arg == "--bot-stop") {
      if (!take(o.botStop, 1, LONG_MAX)) return std::nullopt;
    } else if (arg == "--games") {
      if (!take(o.games, 1, INT_MAX)) return std::nullopt;
    } else if (arg == "--trace") {
      o.traceFile = v;
    } else if (arg == "--data") {
      o.dataDir = v;
    } else if (arg == "--shots") {
      o.shotsDir = v;
    } else if (arg == "--shot-every") {
      if (!take(o.shotEvery, 1, LONG_MAX)) return std::nullopt;
    } else if (arg == "--bests") {
      const auto comma = v.find(',');
      if (comma == std::string::npos) {
        error = "--bests wants P,A (two whole numbers), not \"" + v + "\"";
        return std::nullopt;
      }
      const auto personal =
          wholeNumberOption("the personal best of --bests", v.substr(0, comma), INT_MIN, INT_MAX, error);
      const auto allTime = personal ? wholeNumberOption("the all-time best of --bests", v.substr(comma + 1),
                                                             INT_MIN, INT_MAX, error)
                                    : std::nullopt;
      if (!allTime) return std::nullopt;
      o.personalBest = static_cast<int>(*personal);
      o.allTimeBest = static_cast<int>(*allTime);
    } else if (arg == "--friends") {
      o.friendsFile = v;
    } else if (arg == "--pause-at") {
      if (!take(o.pauseAt, 0, LONG_MAX)) return std::nullopt;
    } else if (arg == "--resume-at") {
      if (!take(o.resumeAt, 0, LONG_MAX)) return std::nullopt;
    } else if (arg == "--soak-report") {
      if (!take(o.soakEvery, 1, INT_MAX)) return std::nullopt;
    } else if (arg == "--replay") {
      if (v.empty()) {
        error = "--replay wants a recording's file name";
        return std::nullopt;
      }
      o.replayFile = v;
    }
  }
  if (!o.replayFile.empty()) {
    for (const char* option : kNotWithReplay) {
      if (std::find(given.begin(), given.end(), option) != given.end()) {
        error = std::string(option) + " cannot go with --replay: the recording brings its own seed, input, " +
                "data and platform answers";
        return std::nullopt;
      }
    }
  }
  // The stand-in logs to standard output.
  if (o.jvm && o.traceFile == "-") {
    error = "--jvm needs --trace to name a file";
    return std::nullopt;
  }
  if (o.resumeAt && (!o.pauseAt || *o.resumeAt <= *o.pauseAt)) {
    error = "--resume-at needs an earlier --pause-at";
    return std::nullopt;
  }
  // A game paused for good never ends: only a frame cap stops the run then.
  if (o.pauseAt && !o.resumeAt && !o.frameCap) {
    error = "--pause-at without --resume-at needs --frames";
    return std::nullopt;
  }
  return o;
}

}  // namespace tumbleroo::headless
