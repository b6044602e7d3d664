// tumbleroo: the game in a desktop window, started the way the app starts the library.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/NativeInit.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundEngine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DesktopOptions.h"
#include "hosts/desktop/MixerSoundEngine.h"
#include "hosts/jvm/EmbeddedJvm.h"
#include "hosts/jvm/StandInNotices.h"

using namespace tumbleroo::desktop;

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseDesktopOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tumbleroo: %s\n", error.c_str());
    return 2;
  }
  const char* assets = std::getenv("TUMBLEROO_ASSET_DIR");
  eng::FileUtils::shared()->addSearchPath(assets && *assets ? assets : TUMBLEROO_DEFAULT_ASSET_DIR);

  auto host = DesktopHost::create(error);
  if (!host) {
    std::fprintf(stderr, "tumbleroo: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "tumbleroo: %s\n", host->describe().c_str());
  eng::SoundEngine::install(std::make_unique<MixerSoundEngine>());

  // As in the app, the library reaches its Java part from the first connector call on.
  JavaVM* vm = startEmbeddedJvm({eng::FileUtils::shared()->getWritablePath(), "", ""});
  // What a phone would have opened, the stand-in tells the window.
  if (vm) host->setNoticeSource([vm] { return takeStandInNotice(vm); });
  tumblerooNativeInit(host->surfaceWidth(), host->surfaceHeight());
  const int status = host->run(options->autoplayFrames);
  if (options->autoplayFrames) {
    std::fprintf(stderr, "tumbleroo: autoplay done: %ld frames, %d taps\n", *options->autoplayFrames,
                 host->autoplayTaps());
  }

  // The audio device closes before SDL does.
  eng::SoundEngine::install(nullptr);
  host.reset();
  SDL_Quit();
  return status;
}
