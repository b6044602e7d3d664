#pragma once
// A running scene with one plain node to animate, and helpers that step the director until an
// action ends.
#include <cstdint>
#include <ostream>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

// What actions change on a node, compared as a whole.
struct Look {
  eng::Point position;
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  std::uint8_t opacity = 255;
  eng::Color3B color;
  bool visible = true;

  static Look of(const eng::Node& node);
  void applyTo(eng::Node& node) const;
};
bool nearlyEqual(const Look& a, const Look& b);
std::ostream& operator<<(std::ostream& out, const Look& look);

class ActionTest : public EngineTest {
 protected:
  void SetUp() override;

  // Runs the action on the node and steps frames until it ends; returns the number of frames
  // it took, or limit + 1 when it did not end within limit frames.
  int framesToFinish(eng::Action* action, int limit = 100000);

  eng::Ref<eng::Node> parent;  // on stage in the running scene
  eng::Ref<eng::Node> node;    // child of parent
};

}  // namespace tumbleroo::test
