#pragma once
// A running plain scene for the help pager's tests, with frame-exact timing helpers.
#include <cmath>

#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class HelpPagesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = eng::Scene::create();
    runScene(scene);
  }

  // Seconds of scheduler time in 1/60 s frames, rounded to the nearest frame.
  void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * 60))); }

  // The centre of the node's content in design points.
  static eng::Point centreOnScreen(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
  }

  // A horizontal one-finger drag by dx points from `from`, lifted at the end.
  void drag(eng::Point from, float dx) {
    host.touchDown(1, from);
    step(1);
    for (float part : {0.5f, 1.0f}) {
      host.touchMove(1, {from.x + dx * part, from.y});
      step(1);
    }
    host.touchUp(1, {from.x + dx, from.y});
    step(1);
  }

  eng::Scene* scene = nullptr;  // the running scene; the director owns it

  // A page move and one arrow bounce (three 0.1 s steps) both take 0.3 s.
  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kBounceSeconds = 0.3f;
};

}  // namespace tumbleroo::test
