/*
 * Builds the function the sim calls after each frame to save screenshots. TUMBLEROO_SIM_SHOTS
 * picks one of two versions, and both return an empty function when no folder was named or no
 * screenshots can be taken.
 */
#include "hosts/headless/SimShots.h"

#ifdef TUMBLEROO_SIM_SHOTS
#include <cstdio>
#include <memory>

#include "engine/scene/Director.h"
#include "hosts/render/ScreenshotWriter.h"

namespace tumbleroo::headless {

std::function<void(long frame)> makeShotHook(const SimOptions& options, std::string& error, long& unwritten) {
  if (options.shotsDir.empty()) return {};
  // Twice the design size, as the desktop window opens.
  std::shared_ptr<render::ScreenshotWriter> writer =
      render::ScreenshotWriter::create(options.shotsDir, 960, 640, error);
  if (!writer) return {};
  // Said here because the sim silences the library's log.
  std::fprintf(stderr, "tumbleroo-sim: screenshots every %ld frames with the %s renderer%s\n",
               options.shotEvery, writer->driverName().c_str(),
               writer->driverName() == "software" ? " (no GL through EGL)" : "");
  const long every = options.shotEvery;
  // The hook shares ownership of the writer, which therefore lives as long as any copy of the
  // hook. The counter is held by reference and must outlive it. With every at 60, frames 60, 120
  // and 180 are written.
  return [writer, every, &unwritten](long frame) {
    if (frame % every == 0 && !writer->write(eng::Director::shared()->getDrawList(), frame)) {
      std::fprintf(stderr, "tumbleroo-sim: the screenshot of frame %ld was not written\n", frame);
      ++unwritten;
    }
  };
}

}  // namespace tumbleroo::headless

#else

namespace tumbleroo::headless {

std::function<void(long frame)> makeShotHook(const SimOptions& options, std::string& error, long&) {
  // Asking for screenshots is an error in this build; not asking leaves error untouched.
  if (!options.shotsDir.empty())
    error = "this tumbleroo-sim was built without SDL2 and cannot take screenshots";
  return {};
}

}  // namespace tumbleroo::headless

#endif
