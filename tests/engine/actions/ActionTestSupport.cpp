/*
 * Builds the stage for the action tests and reads, sets, compares and prints the state of a node
 * that actions change. SetUp puts parent and node into a running scene, since the actions of a
 * node off stage wait. A test can then apply a Look, run an action, step frames and compare
 * Look::of with the look it expects.
 */
#include "tests/engine/actions/ActionTestSupport.h"

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/scene/Layer.h"

namespace tumbleroo::test {

Look Look::of(const eng::Node& node) {
  return Look{node.getPosition(), node.getScaleX(), node.getScaleY(), node.getRotation(),
              node.getOpacity(),  node.getColor(),  node.isVisible()};
}

void Look::applyTo(eng::Node& node) const {
  node.setPosition(position);
  node.setScaleX(scaleX);
  node.setScaleY(scaleY);
  node.setRotation(rotation);
  node.setOpacity(opacity);
  node.setColor(color);
  node.setVisible(visible);
}

// The tolerance grows with b once b is beyond 1: 0.001 for a scale of 0.6, 0.72 for a rotation of
// 720. Opacity, colour and visibility must match exactly.
bool nearlyEqual(const Look& a, const Look& b) {
  auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-3f * std::fmax(1.0f, std::fabs(y)); };
  return near(a.position.x, b.position.x) && near(a.position.y, b.position.y) && near(a.scaleX, b.scaleX) &&
         near(a.scaleY, b.scaleY) && near(a.rotation, b.rotation) && a.opacity == b.opacity &&
         a.color == b.color && a.visible == b.visible;
}

std::ostream& operator<<(std::ostream& out, const Look& look) {
  return out << "{pos (" << look.position.x << ", " << look.position.y << ") scale (" << look.scaleX << ", "
             << look.scaleY << ") rot " << look.rotation << " opacity " << int(look.opacity) << " colour ("
             << int(look.color.r) << ", " << int(look.color.g) << ", " << int(look.color.b) << ") "
             << (look.visible ? "visible" : "hidden") << "}";
}

void ActionTest::SetUp() {
  EngineTest::SetUp();
  eng::Scene* scene = eng::Scene::create();
  parent = eng::Node::create();
  node = eng::Node::create();
  scene->addChild(parent.get());
  parent->addChild(node.get());
  runScene(scene);
}

int ActionTest::framesToFinish(eng::Action* action, int limit) {
  eng::Ref<eng::Action> keep(action);
  node->runAction(action);
  int frames = 0;
  // With a limit of 10 an endless action is stepped 11 times, which gives the promised limit + 1.
  while (!keep->isDone() && frames <= limit) {
    step(1);
    ++frames;
  }
  return frames;
}

}  // namespace tumbleroo::test
