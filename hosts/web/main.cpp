// tumbleroo in the browser: the SDL host's window, input and sound on Emscripten's SDL2,
// stepped from the browser's animation frames, with the platform's services served by the page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "TXLibrary/bridge/TXConnector.h"
#include "app/NativeInit.h"
#include "app/Version.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundEngine.h"
#include "hosts/sdl/MixerSoundEngine.h"
#include "hosts/sdl/SdlHost.h"
#include "hosts/trace/WindowTrace.h"
#include "hosts/web/FrameReport.h"
#include "hosts/web/PageLifecycle.h"
#include "hosts/web/PageSettings.h"
#include "hosts/web/WebPlatformAnswers.h"
#include "hosts/web/WebServices.h"

using tumbleroo::sdl::SdlHost;
using tumbleroo::trace::WindowTrace;

namespace {

// The page lives as long as its tab: what the host needs is kept for good.
SdlHost* host = nullptr;
WindowTrace* trace = nullptr;
tumbleroo::web::WebPlatformAnswers platform;

void onAnimationFrame() {
  const int allowed = tumbleroo::web::stepsAllowed(host->stepsRun());
  if (allowed == 0) return;  // held by the page: the picture stays as it is
  const double started = emscripten_get_now();
  const int steps = host->stepDue(allowed > 0 ? allowed : std::numeric_limits<int>::max());
  if (steps == 0) return;
  const double stepped = emscripten_get_now();
  host->present();
  tumbleroo::web::reportFrame(steps, stepped - started, emscripten_get_now() - stepped);
}

// The pack's pictures decoded before the first frame: on a phone's CPU, decoding them while the
// first game's scene or its result panel is built makes those frames long.
void decodePackPicturesAhead() {
  eng::TextureCache* cache = eng::TextureCache::shared();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(tumbleroo::web::kAssetDirectory, error)) {
    if (entry.path().extension() == ".png") cache->decodeAhead(entry.path().filename().string());
  }
  std::printf("tumbleroo: %.2f MiB of the pack's pictures decoded ahead\n",
              static_cast<double>(cache->heldPictureBytes()) / (1024.0 * 1024.0));
}

}  // namespace

int main() {
  tumbleroo::web::installWebServices();
  eng::FileUtils::shared()->addSearchPath(tumbleroo::web::kAssetDirectory);
  // The more-games list comes from the page's own server unless the page was told otherwise.
  const char* server = std::getenv("TUMBLEROO_MOREGAMES_URL");
  if (!server || !*server) setenv("TUMBLEROO_MOREGAMES_URL", tumbleroo::web::pageOrigin().c_str(), 1);

  std::string error;
  std::unique_ptr<SdlHost> made = SdlHost::create(error);
  if (!made) {
    std::fprintf(stderr, "tumbleroo: %s\n", error.c_str());
    return 1;
  }
  host = made.release();
  std::printf("tumbleroo %s: %s\n", tumblerooVersion(), host->describe().c_str());
  eng::SoundEngine::install(std::make_unique<tumbleroo::sdl::MixerSoundEngine>());
  TXConnector::setPlatformAnswers(&platform);
  host->setQuittable(false);
  host->setShowAdArea(tumbleroo::web::pageShowsAdArea());
  host->setNoticeSource(&tumbleroo::web::WebPlatformAnswers::takeNotice);
  if (tumbleroo::web::pageAsksForTrace()) {
    std::unique_ptr<WindowTrace> opened = WindowTrace::open(tumbleroo::web::kTracePath, error);
    if (!opened) {
      std::fprintf(stderr, "tumbleroo: %s\n", error.c_str());
      return 1;
    }
    trace = opened.release();
    host->setSceneTrace(&trace->scenes());
  }

  decodePackPicturesAhead();
  tumblerooNativeInit(host->surfaceWidth(), host->surfaceHeight());
  host->begin(std::nullopt);
  tumbleroo::web::attachPageLifecycle(*host);
  // Called on every animation frame; main returns to the browser here and never comes back.
  emscripten_set_main_loop(onAnimationFrame, 0, true);
  return 0;
}
