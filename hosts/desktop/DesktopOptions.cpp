/*
 * Describes the desktop program's options in one table, which both the help text and the parser
 * use, so what --help lists is what is accepted. CLI11 writes the values into a DesktopOptions as
 * it reads the arguments; the rules between options are stated in the table too.
 */
#include "hosts/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>
#include <climits>

#include "hosts/core/CommandLine.h"

namespace tumbleroo::desktop {

namespace {
// The options' one table: name, field, what --help says, the values it takes.
void addDesktopOptions(CLI::App& app, DesktopOptions& o) {
  // The function runs only when the option is given, so autoplayFrames otherwise keeps its
  // default. transform() stores the checked text, so "010" means 10 frames, and the upper bound
  // keeps the value within a long.
  CLI::Option* autoplay = app.add_option_function<long>(
                                 "--autoplay-frames", [&o](const long& frames) { o.autoplayFrames = frames; },
                                 "play by itself for N frames, then quit")
                              ->type_name("N")
                              ->transform(core::wholeNumber(1, LONG_MAX));
  CLI::Option* record =
      app.add_option("--record", o.recordFile, "record what the game is handed, to replay it later")
          ->type_name("FILE")
          ->check(core::fileName());
  // excludes() needs the other options themselves, so --record and --autoplay-frames are added
  // first and their pointers kept.
  app.add_option("--replay", o.replayFile,
                 "show a recording instead of playing (not with --record or --autoplay-frames)")
      ->type_name("FILE")
      ->check(core::fileName())
      ->excludes(record)
      ->excludes(autoplay);
  app.add_option("--trace", o.traceFile, "the game's events as JSON Lines, as tumbleroo-sim writes them")
      ->type_name("FILE")
      ->check(core::fileName());
  app.add_flag("--show-ad-area", o.showAdArea, "mark where a phone's advertising banner would show");
  app.add_flag("--version", o.version, "print the version and open no window");
}

// The empty string is the footer.
constexpr core::OptionTable<DesktopOptions> kOptions = {
    "tumbleroo", "The game in a window (mouse, touch and keys; see the README's controls).", "",
    addDesktopOptions};
}  // namespace

std::string desktopUsage() {
  return core::usageOf(kOptions);
}

std::optional<DesktopOptions> parseDesktopOptions(int argc, char** argv, std::string& error) {
  return core::parseOptions(kOptions, argc, argv, error);
}

}  // namespace tumbleroo::desktop
