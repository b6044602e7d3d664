#pragma once
// A running plain scene to put the menu's widgets on, driven frame by frame through the host.
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class MenuStageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = eng::Scene::create();
    runScene(scene);
  }

  eng::Scene* scene = nullptr;  // the running scene; the director owns it
};

}  // namespace tumbleroo::test
