#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <memory>

#include "engine/base/Object.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"

namespace tumbleroo::test {

void EngineTest::SetUp() {
  eng::Director* director = eng::Director::shared();
  director->reset();
  eng::GLView* view = eng::GLView::shared();
  view->setFrameSize(480, 320);
  view->setDesignResolutionSize(480, 320);
  director->setOpenGLView(view);

  eng::FileUtils* files = eng::FileUtils::shared();
  files->setWritablePath(dataDir_.path());
  files->setSearchPaths({});
  files->setPopupNotify(true);
  eng::FileUtils::clearWriteFailureForTesting();
  if (const char* assets = std::getenv("TUMBLEROO_ASSET_DIR"); assets && *assets)
    files->addSearchPath(assets);
  eng::SettingsStore::shared()->purge();

  auto recording = std::make_unique<eng::RecordingSoundEngine>();
  sound = recording.get();
  eng::SoundEngine::install(std::move(recording));

  // The game's generator as a fresh process has it (the C library starts it at 0), so a test
  // sees the same draws whichever tests ran before it in this process.
  unsigned short freshState[3] = {0, 0, 0};
  seed48(freshState);

  eng::AutoreleasePool::drain();
}

void EngineTest::TearDown() {
  eng::Director::shared()->reset();
  eng::AutoreleasePool::drain();
  eng::SettingsStore::shared()->purge();
}

void EngineTest::step(int frames) {
  host.step(frames);
}

void EngineTest::runScene(eng::Scene* scene) {
  eng::Director::shared()->runWithScene(scene);
  step(1);
}

}  // namespace tumbleroo::test
