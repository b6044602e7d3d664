/*
 * Sets up the engine, then runs an empty scene before each test body.
 */
#include "tests/game/StageTest.h"

namespace tumbleroo::test {

void StageTest::SetUp() {
  EngineTest::SetUp();
  scene = eng::Scene::create();
  runScene(scene);
}

}  // namespace tumbleroo::test
