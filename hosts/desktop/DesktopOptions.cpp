#include "hosts/desktop/DesktopOptions.h"

#include <cstdlib>

namespace tumbleroo::desktop {

std::optional<DesktopOptions> parseDesktopOptions(int argc, char** argv, std::string& error) {
  DesktopOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--autoplay-frames" && i + 1 < argc) {
      const std::string value = argv[++i];
      char* end = nullptr;
      const long frames = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || frames < 1) {
        error = "bad frame count for --autoplay-frames: " + value;
        return std::nullopt;
      }
      options.autoplayFrames = frames;
    } else if ((arg == "--record" || arg == "--replay" || arg == "--trace") && i + 1 < argc && *argv[i + 1]) {
      std::string& file = arg == "--record"   ? options.recordFile
                          : arg == "--replay" ? options.replayFile
                                              : options.traceFile;
      file = argv[++i];
    } else {
      error = "unknown option or missing value: " + arg +
              " (usage: tumbleroo [--autoplay-frames N] [--record FILE | --replay FILE] [--trace FILE])";
      return std::nullopt;
    }
  }
  if (!options.replayFile.empty() && (!options.recordFile.empty() || options.autoplayFrames)) {
    error = "--replay shows a recording: it cannot go with --record or --autoplay-frames";
    return std::nullopt;
  }
  return options;
}

}  // namespace tumbleroo::desktop
