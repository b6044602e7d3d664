/*
 * Turns the sim's command line into a SimOptions. One table ties each option to the field it fills
 * and the values it takes, and both parsing and the usage text are made from it, so the two stay
 * in step. Clashes with a recording are declared to CLI11 inside the table, while rules that
 * compare several fields are checked only once parsing has succeeded. A broken rule reaches the
 * caller as no options plus a message.
 */
#include "hosts/headless/SimOptions.h"

#include <CLI/CLI.hpp>
#include <climits>

#include "hosts/core/CommandLine.h"

namespace tumbleroo::headless {

using core::fileName;
using core::number;
using core::oneOf;
using core::wholeNumber;

namespace {
constexpr const char* kExitStatus =
    "Exit status: 0 when the run and every file it was asked to write went well, 1 when a file\n"
    "(the data folder's stores among them) could not be read or written, 2 for options it cannot\n"
    "take. Ctrl-C, SIGTERM and SIGHUP end the run between frames, its temporary data folder removed.";

// An option whose value lands in an optional field (none until it is given).
template <class T>
CLI::Option* addOptional(CLI::App& app, const std::string& name, std::optional<T>& field,
                         const std::string& help) {
  // The callback runs only for an option that was given, which is what leaves the field empty
  // otherwise. It holds the field by reference, so the SimOptions must stay in place until parsing
  // is over.
  return app.add_option_function<T>(
      name, [&field](const T& value) { field = value; }, help);
}

// The options' one table: name, field, what --help says, the values it takes. A recording brings
// its own seed, input, data and platform answers: the options marked so cannot go with --replay.
void addSimOptions(CLI::App& app, SimOptions& o) {
  std::vector<CLI::Option*> recordingBrings;
  // Notes the option for the exclusions at the end and hands it back, so the calls that describe
  // it can still be chained.
  const auto notWithReplay = [&](CLI::Option* option) {
    recordingBrings.push_back(option);
    return option;
  };
  notWithReplay(addOptional(app, "--seed", o.seed, "srand48(N) before the start"))
      ->type_name("N")
      ->transform(wholeNumber(LONG_MIN, LONG_MAX));
  notWithReplay(app.add_option_function<std::string>(
                    "--start", [&o](const std::string& v) { o.startIntro = v == "intro"; },
                    "straight into a game (default), or through the main menu"))
      ->type_name("game|intro")
      ->check(oneOf({"game", "intro"}));
  addOptional(app, "--frames", o.frameCap, "stop after N frames")
      ->type_name("N")
      ->transform(wholeNumber(0, LONG_MAX));
  // The comma splits one value into several, and each is range-checked by itself. Without
  // allow_extra_args(false) the option could also take the words after it as frames. TakeAll adds
  // up repeats: --tap 10,20 --tap 30 gives 10, 20 and 30.
  notWithReplay(app.add_option("--tap", o.tapFrames, "tap at (400, 160) at these frames of the game scene"))
      ->type_name("F1,F2,...")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->transform(wholeNumber(0, LONG_MAX));
  notWithReplay(
      addOptional(app, "--bot-offset", o.botOffset, "the bot taps when the target is at most D points ahead"))
      ->type_name("D")
      ->transform(number(-1000, 1000));
  notWithReplay(addOptional(app, "--bot-random", o.botRandom,
                            "the bot's own generator: offsets per target, seeded with S"))
      ->type_name("S")
      ->transform(wholeNumber(0, UINT_MAX));
  // Together with --bot-random the offsets are still normal, and S then only seeds the generator.
  // A --bot-offset overrides both, since the bot looks at the fixed offset first. A spread of 0
  // makes each offset 0, a tap at the timing point.
  notWithReplay(addOptional(app, "--bot-spread", o.botSpread,
                            "offsets normal around the timing point, spread D points"))
      ->type_name("D")
      ->transform(number(0, 1000));
  // The stop also ends the --tap frames and the stamp items, because the bot returns before it
  // looks at them. With F at 1 it acts on frame 0 alone.
  notWithReplay(addOptional(app, "--bot-stop", o.botStop, "the bot stops tapping F frames into a game"))
      ->type_name("F")
      ->transform(wholeNumber(1, LONG_MAX));
  notWithReplay(app.add_flag("--bot-stamps", o.botStamps, "the bot also collects stamp items"));
  notWithReplay(app.add_option("--games", o.games, "play N games (default 1)"))
      ->type_name("N")
      ->transform(wholeNumber(1, INT_MAX));
  app.add_option("--trace", o.traceFile,
                 "the trace (- for standard output; the HTTP client's own lines then go to standard\n"
                 "error)")
      ->type_name("FILE|-");
  app.add_flag("--trace-frames", o.traceFrames, "a frame line in the trace for every frame");
  notWithReplay(
      app.add_option("--data", o.dataDir, "the writable directory (default: a fresh temporary one)"))
      ->type_name("DIR");
  notWithReplay(app.add_option_function<std::vector<int>>(
                    "--bests",
                    [&o](const std::vector<int>& bests) {
                      // The transform below checks each number, but only this callback sees how
                      // many came. 5,7 sets a personal best of 5 and an all-time best of 7; a lone
                      // 5 is refused, and so are two --bests options, which TakeAll joins into
                      // four numbers.
                      if (bests.size() != 2)
                        throw CLI::ValidationError("--bests", "wants P,A (two whole numbers)");
                      o.personalBest = bests[0];
                      o.allTimeBest = bests[1];
                    },
                    "the personal and all-time bests the platform reports"))
      ->type_name("P,A")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->transform(wholeNumber(INT_MIN, INT_MAX));
  notWithReplay(app.add_option("--friends", o.friendsFile, "the friends JSON the platform reports"))
      ->type_name("FILE");
  notWithReplay(
      addOptional(app, "--pause-at", o.pauseAt, "press the pause button at frame F of the game scene"))
      ->type_name("F")
      ->transform(wholeNumber(0, LONG_MAX));
  notWithReplay(addOptional(app, "--resume-at", o.resumeAt, "press resume at frame F (after --pause-at)"))
      ->type_name("F")
      ->transform(wholeNumber(0, LONG_MAX));
  notWithReplay(app.add_flag("--jvm", o.jvm, "the Java stand-in in an embedded JVM (needs --trace FILE)"));
  app.add_option("--shots", o.shotsDir, "PNG screenshots into DIR")->type_name("DIR");
  // The lower limit of 1 matters: the screenshot hook takes the frame number modulo this value,
  // and 0 would divide by zero.
  app.add_option("--shot-every", o.shotEvery, "a screenshot every N frames (default 60)")
      ->type_name("N")
      ->transform(wholeNumber(1, LONG_MAX));
  addOptional(app, "--soak-report", o.soakEvery, "live counts and resident memory every N games")
      ->type_name("N")
      ->transform(wholeNumber(1, INT_MAX));
  CLI::Option* replay =
      app.add_option("--replay", o.replayFile,
                     "play a recording instead of the bot (it brings its own seed, input, data and platform\n"
                     "answers: the options that set them cannot go with it)")
          ->type_name("FILE")
          ->check(fileName());
  app.add_flag("--tuning", o.tuning, "print the game's tuning numbers (JSON) and run nothing");
  app.add_flag("--version", o.version, "print the version and run nothing");
  // Done last because the replay option has to exist before the others can name it. Options not
  // collected, such as --frames, --trace and --shots, may go with a recording.
  for (CLI::Option* option : recordingBrings) option->excludes(replay);
}

constexpr core::OptionTable<SimOptions> kOptions = {
    "tumbleroo-sim", "Runs the game at 60 frames a second of simulated time and writes a JSON Lines trace.",
    kExitStatus, addSimOptions};

// What the options ask of each other, beyond what each takes.
const char* contradiction(const SimOptions& o) {
  // The stand-in logs to standard output.
  if (o.jvm && o.traceFile == "-") return "--jvm needs --trace to name a file";
  // Equal frames are refused too: with --pause-at 100, a --resume-at of 100 fails and 101 passes.
  if (o.resumeAt && (!o.pauseAt || *o.resumeAt <= *o.pauseAt))
    return "--resume-at needs an earlier --pause-at";
  // A game paused for good never ends: only a frame cap stops the run then.
  if (o.pauseAt && !o.resumeAt && !o.frameCap) return "--pause-at without --resume-at needs --frames";
  return nullptr;
}
}  // namespace

std::string simUsage() {
  return core::usageOf(kOptions);
}

std::optional<SimOptions> parseSimOptions(int argc, char** argv, std::string& error) {
  auto options = core::parseOptions(kOptions, argc, argv, error);
  // Asked only when parsing gave options, so a message from the parser is never overwritten.
  if (const char* why = options ? contradiction(*options) : nullptr) {
    error = why;
    return std::nullopt;
  }
  return options;
}

}  // namespace tumbleroo::headless
