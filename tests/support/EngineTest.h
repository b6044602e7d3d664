#pragma once
// The fixture for tests that drive the engine: a reset director on a 480 × 320 view, a fresh
// writable directory and settings store, a recording sound engine, the game's lrand48 generator
// in a fresh process's state, the asset folder (when TUMBLEROO_ASSET_DIR is set) on the search
// paths, and the hosts' frame driver for frames and touches.
#include <gtest/gtest.h>

#include "engine/platform/SoundEngine.h"
#include "hosts/core/FrameDriver.h"
#include "tests/support/TempDir.h"

namespace eng {
class Scene;
}

namespace tumbleroo::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs this many frames of the director (1/60 s each) through the host, so touches queued on
  // `host` arrive at the start of the next frame.
  void step(int frames);
  // Runs the scene and one frame, so it is the running scene when this returns.
  void runScene(eng::Scene* scene);

  // This test's writable directory, ending with "/".
  const std::string& dataDir() const { return dataDir_.path(); }

  eng::RecordingSoundEngine* sound = nullptr;  // owned by eng::SoundEngine
  core::FrameDriver host;

 private:
  TempDir dataDir_;
};

}  // namespace tumbleroo::test
