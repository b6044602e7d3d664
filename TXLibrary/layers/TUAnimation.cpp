/*
 * Builds one-shot scale and move sequences and starts them on a node at once. Two of the entry
 * points take the node itself, the other two a call-back's sender that must first prove to be a
 * node; without a node they log a warning and run nothing. No state is kept between calls, and
 * actions already running on the node are not stopped first.
 */
#include "TXLibrary/layers/TUAnimation.h"

#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

using namespace eng;

namespace {

// The node a call-back's sender is, or none (logged) when it is not a node.
Node* senderNode(Object* sender, const char* operation) {
  // The cast of a null sender gives null too, so a missing sender and one of another type end the
  // same way.
  auto* node = dynamic_cast<Node*>(sender);
  if (!node) logTagged(LogPriority::Warn, "TUAnimation", "%s: the sender is not a node", operation);
  return node;
}

bool hasNode(const Node* node, const char* operation) {
  if (!node) logTagged(LogPriority::Warn, "TUAnimation", "%s: no node", operation);
  return node != nullptr;
}

}  // namespace

void TUAnimation::scaleBounceIn(Node* node, float t) {
  if (!hasNode(node, "scaleBounceIn")) return;
  // ScaleTo starts from the node's current scale, so without this a node at 1.0 would only swell
  // and settle. With t = 0.1 the node reaches 1.2 at 0.1 s and 1.0 at 0.3 s.
  node->setScale(0.1f);
  node->runAction(Sequence::create({ScaleTo::create(t, 1.2f), ScaleTo::create(2 * t, 1.0f)}));
}

void TUAnimation::scaleBounceOut(Node* node, float t, bool remove) {
  if (!hasNode(node, "scaleBounceOut")) return;
  // The removal has to be the last step, or the shrink would not be seen. Without it the node
  // stays in its parent at scale 0.
  std::vector<FiniteTimeAction*> steps{ScaleTo::create(2 * t, 1.2f), ScaleTo::create(t, 0)};
  if (remove) steps.push_back(RemoveSelf::create());
  node->runAction(Sequence::create(steps));
}

void TUAnimation::labelZoomInOutScaleOut(Object* sender) {
  Node* node = senderNode(sender, "labelZoomInOutScaleOut");
  if (!node) return;
  node->runAction(
      Sequence::create({ScaleTo::create(0.1f, 1.0f), DelayTime::create(0.4f),
                        Spawn::create({ScaleTo::create(0.2f, 0.2f), MoveBy::create(0.2f, Point{0, 20})}),
                        RemoveSelf::create()}));
}

void TUAnimation::scaleDownUpRemove(Object* sender, float delay, float hold) {
  Node* node = senderNode(sender, "scaleDownUpRemove");
  if (!node) return;
  // The drop and the rise cancel out, so the node vanishes at the height it started from. With
  // delay 1 and hold 2 it is removed after 3.4 s.
  node->runAction(Sequence::create(
      {DelayTime::create(delay),
       Spawn::create({ScaleTo::create(0.2f, 1.2f), MoveBy::create(0.2f, Point{0, -20})}),
       ScaleTo::create(0.1f, 1.0f), DelayTime::create(hold),
       Spawn::create({ScaleTo::create(0.1f, 0), MoveBy::create(0.1f, Point{0, 20})}), RemoveSelf::create()}));
}
