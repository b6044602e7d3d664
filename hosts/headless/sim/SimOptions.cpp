/*
 * Turns the command line into a SimOptions, or into no value and a message in `error`. One loop
 * reads the arguments from left to right through a chain of branches, most of which test an
 * option's name together with its value, so a known name with a refused value drops through to the
 * catch-all error at the end. Rules that span several options are checked after the loop, and so
 * hold in whatever order the options came.
 */
#include "hosts/headless/sim/SimOptions.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {
// strtol stops at the first character it cannot read, so "12x" leaves `end` on the x and is
// refused. Empty text leaves `end` on the terminator and needs its own test. `out` is overwritten
// even on failure.
bool toLong(const std::string& text, long& out) {
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && end && *end == '\0';
}
bool fitsInt(long value) { return value >= INT_MIN && value <= INT_MAX; }
bool toFloat(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}
// A recording brings its own seed, input, surface, stores and platform answers.
constexpr const char* kNotWithReplay[] = {"--seed",       "--start",      "--tap",      "--bot-offset",
                                          "--bot-random", "--bot-spread", "--bot-stop", "--bot-stamps",
                                          "--games",      "--data",       "--jvm",      "--bests",
                                          "--friends",    "--pause-at",   "--resume-at"};
}  // namespace

std::optional<SimOptions> parseSimOptions(int argc, char** argv, std::string& error) {
  SimOptions o;
  std::vector<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    given.push_back(arg);
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = "missing value for " + arg;
        return false;
      }
      // Moves the loop past the value, so a value that looks like an option never lands in
      // `given`.
      out = argv[++i];
      return true;
    };
    std::string v;
    long n = 0;
    float f = 0;
    // Options without a value must be tested first: the value(v) branch after them takes the next
    // argument for whatever name remains, unknown ones included.
    if (arg == "--bot-stamps") {
      o.botStamps = true;
    } else if (arg == "--trace-frames") {
      o.traceFrames = true;
    } else if (arg == "--jvm") {
      o.jvm = true;
    } else if (!value(v)) {
      return std::nullopt;
    } else if (arg == "--seed" && toLong(v, n)) {
      o.seed = n;
    } else if (arg == "--start" && (v == "game" || v == "intro")) {
      o.startIntro = v == "intro";
    } else if (arg == "--frames" && toLong(v, n) && n >= 0) {
      o.frameCap = n;
    } else if (arg == "--tap") {
      std::stringstream list(v);
      std::string item;
      while (std::getline(list, item, ',')) {
        // An empty item, as in "3,,5", fails toLong and ends the parse.
        if (!toLong(item, n) || n < 0) {
          error = "bad frame in --tap: " + item;
          return std::nullopt;
        }
        o.tapFrames.push_back(n);
      }
    } else if (arg == "--bot-offset" && toFloat(v, f)) {
      o.botOffset = f;
    } else if (arg == "--bot-random" && toLong(v, n) && n >= 0) {
      o.botRandom = static_cast<unsigned>(n);
    } else if (arg == "--bot-spread" && toFloat(v, f) && f >= 0 && f <= 1000) {
      // NaN, which strtof reads from "nan", fails both comparisons and is refused like a number
      // out of range.
      o.botSpread = f;
    } else if (arg == "--bot-stop" && toLong(v, n) && n >= 1) {
      o.botStop = n;
    } else if (arg == "--games" && toLong(v, n) && n >= 1) {
      o.games = static_cast<int>(n);
    } else if (arg == "--trace") {
      o.traceFile = v;
    } else if (arg == "--data") {
      o.dataDir = v;
    } else if (arg == "--shots") {
      o.shotsDir = v;
    } else if (arg == "--shot-every" && toLong(v, n) && n >= 1) {
      o.shotEvery = n;
    } else if (arg == "--bests") {
      // Split at the first comma: "1200,5000" gives 1200 and 5000, while "1,2,3" leaves "2,3" for
      // the second number, which toLong refuses.
      const auto comma = v.find(',');
      long personal = 0, allTime = 0;
      if (comma == std::string::npos || !toLong(v.substr(0, comma), personal) ||
          !toLong(v.substr(comma + 1), allTime) || !fitsInt(personal) || !fitsInt(allTime)) {
        error = "bad --bests (want P,A): " + v;
        return std::nullopt;
      }
      o.personalBest = static_cast<int>(personal);
      o.allTimeBest = static_cast<int>(allTime);
    } else if (arg == "--friends") {
      o.friendsFile = v;
    } else if (arg == "--pause-at" && toLong(v, n) && n >= 0) {
      o.pauseAt = n;
    } else if (arg == "--resume-at" && toLong(v, n) && n >= 0) {
      o.resumeAt = n;
    } else if (arg == "--soak-report" && toLong(v, n) && n >= 1 && fitsInt(n)) {
      o.soakEvery = static_cast<int>(n);
    } else if (arg == "--replay" && !v.empty()) {
      o.replayFile = v;
    } else {
      error = "bad option or value: " + arg + " " + v;
      return std::nullopt;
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
  // The optionals are tested for presence, so a pause at frame 0 counts. With a pause at 100, a
  // resume at 100 is refused and one at 101 passes.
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
