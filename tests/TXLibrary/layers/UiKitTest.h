#pragma once
// The fixture of the UI kit's tests: a running scene with one main layer that is the
// notification center's activity scene, a keyboard without clients or delegates, and small
// probes for what a widget lets through to the screen beneath.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

// A layer that counts the touches that reach it (standard delegate, as game layers are).
class TouchCountingLayer : public eng::Layer {
 public:
  static TouchCountingLayer* create();
  void touchesBegan(const eng::TouchSet& touches) override { began += static_cast<int>(touches.size()); }
  int began = 0;
};

class UiKitTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A 60 × 40 button of a menu on the main layer, centred on `centre`; counts its presses.
  eng::MenuItem* addButton(eng::Point centre, int* presses);
  // Taps the centre of the node's box (design points) and runs one frame.
  void tapNode(const eng::Node* node);
  void tapAt(eng::Point design);
  // The centre of the node's box in design points.
  static eng::Point centreOf(const eng::Node* node);
  // Steps whole seconds of scheduler time (1/60 s frames), rounding to the nearest frame.
  void stepSeconds(float seconds);

  eng::Scene* scene = nullptr;
  TouchCountingLayer* mainLayer = nullptr;
};

// The direct children of `parent` that are of type T, in drawing order.
template <class T>
std::vector<T*> childrenOfType(const eng::Node* parent) {
  std::vector<T*> found;
  for (const auto& child : parent->getChildren()) {
    if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
  }
  return found;
}

}  // namespace tumbleroo::test
