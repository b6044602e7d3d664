#include "hosts/desktop/DesktopOptions.h"

#include <climits>

#include "hosts/core/OptionNumbers.h"

namespace tumbleroo::desktop {

const char* desktopUsage() {
  return "usage: tumbleroo [--autoplay-frames N] [--record FILE | --replay FILE] [--trace FILE]\n"
         "                 [--show-ad-area]\n"
         "The game in a window (mouse, touch and keys; see the README's controls).\n"
         "  --autoplay-frames N   play by itself for N frames (1 to 9223372036854775807), then quit\n"
         "  --record FILE         record what the game is handed, to replay it later\n"
         "  --replay FILE         show a recording instead of playing\n"
         "  --trace FILE          the game's events as JSON Lines, as tumbleroo-sim writes them\n"
         "  --show-ad-area        mark where a phone's advertising banner would show\n"
         "  --help                this text\n";
}

std::optional<DesktopOptions> parseDesktopOptions(int argc, char** argv, std::string& error) {
  DesktopOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      options.help = true;
      return options;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--show-ad-area") {
      options.showAdArea = true;
      continue;
    }
    if (arg != "--autoplay-frames" && arg != "--record" && arg != "--replay" && arg != "--trace") {
      error = "unknown option " + arg + " (tumbleroo --help lists them)";
      return std::nullopt;
    }
    if (i + 1 >= argc || !*argv[i + 1]) {
      error = "missing value for " + arg;
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (arg == "--autoplay-frames") {
      const auto frames = core::wholeNumberOption(arg, value, 1, LONG_MAX, error);
      if (!frames) return std::nullopt;
      options.autoplayFrames = static_cast<long>(*frames);
    } else {
      std::string& file = arg == "--record"   ? options.recordFile
                          : arg == "--replay" ? options.replayFile
                                              : options.traceFile;
      file = value;
    }
  }
  if (!options.replayFile.empty() && (!options.recordFile.empty() || options.autoplayFrames)) {
    error = "--replay shows a recording: it cannot go with --record or --autoplay-frames";
    return std::nullopt;
  }
  return options;
}

}  // namespace tumbleroo::desktop
