#pragma once
// A running plain scene to put the game's layers on, driven frame by frame through the host.
#include "engine/scene/Layer.h"
#include "tests/game/FrameCount.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class StageTest : public EngineTest {
 protected:
  void SetUp() override;

  eng::Scene* scene = nullptr;  // the running scene; the director owns it
};

}  // namespace tumbleroo::test
