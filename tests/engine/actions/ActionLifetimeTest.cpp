// Actions hold their node weakly: a node that leaves or dies takes its actions with it, and an
// action that removes its own node stops quietly.
#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

using ActionLifetimeTest = ActionTest;

TEST_F(ActionLifetimeTest, RemoveSelfInASequenceRemovesTheNodeAndStopsQuietly) {
  bool ranAfterRemoval = false;
  Node* child = Node::create();
  parent->addChild(child);
  const std::size_t nodesBefore = Node::liveNodeCount();
  Ref<Action> sequence(Sequence::create({MoveBy::create(0.1f, Point{10, 0}), RemoveSelf::create(),
                                         CallFunc::create([&] { ranAfterRemoval = true; })}));
  child->runAction(sequence.get());

  step(5);
  ASSERT_EQ(parent->getChildrenCount(), 2u);
  step(1);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(Node::liveNodeCount(), nodesBefore - 1);  // the parent held the only reference
  EXPECT_EQ(sequence->getTarget(), nullptr);
  step(10);
  EXPECT_FALSE(ranAfterRemoval);
}

TEST_F(ActionLifetimeTest, RemoveSelfInsideASpawnInsideARepeatStopsEveryLevel) {
  Node* child = Node::create();
  parent->addChild(child);
  Ref<Action> repeat(
      Repeat::create(Sequence::create({DelayTime::create(0.05f),
                                       Spawn::create({RotateBy::create(0.1f, 90), RemoveSelf::create()})}),
                     3));
  child->runAction(repeat.get());
  step(3);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(repeat->getTarget(), nullptr);
  step(30);
}

TEST_F(ActionLifetimeTest, ActionOfADestroyedNodeStopsQuietly) {
  Node* child = Node::create();
  parent->addChild(child);
  auto* move = MoveBy::create(1, Point{60, 0});
  Ref<Action> sequence(Sequence::create({move, FadeOut::create(1)}));
  // A reference to the inner step lets its target be checked apart from the sequence's.
  Ref<Action> inner(move);
  child->runAction(sequence.get());
  step(10);

  // Without cleanup the actions are not stopped by the removal; the node's end stops them.
  parent->removeChild(child, false);
  EXPECT_EQ(sequence->getTarget(), nullptr);
  EXPECT_EQ(inner->getTarget(), nullptr);
  // The 120 frames cover the sequence's full 2 s, yet isDone stays false: a stopped action is not
  // a finished one.
  step(120);
  EXPECT_FALSE(sequence->isDone());
}

// The callback stops the sequence from inside the sequence's own step. Both callbacks take no
// time, so the second would follow in the same frame if the sequence did not notice the stop.
TEST_F(ActionLifetimeTest, CallBackThatStopsItsNodesActionsEndsTheSequenceThere) {
  int later = 0;
  node->runAction(Sequence::create({CallFunc::create([&] { node->stopAllActions(); }),
                                    CallFunc::create([&] { ++later; }), MoveBy::create(0.1f, Point{5, 0})}));
  step(20);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(node->getPositionX(), 0);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// While one node's actions step, the manager already asks for the actions of the nodes after it.
// A call-back that stops the next node's actions, destroys the node after that and starts an
// action on a new node leaves every other action stepping once a frame, the new one from the
// next frame on.
TEST_F(ActionLifetimeTest, AStepThatChangesTheNodesAheadLeavesTheOthersSteppingOnceAFrame) {
  Node* stopped = Node::create();
  Node* doomed = Node::create();
  Node* steady = Node::create();
  Ref<Node> fresh;
  for (Node* n : {stopped, doomed, steady}) parent->addChild(n);
  node->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] {
                                      stopped->stopAllActions();
                                      parent->removeChild(doomed, true);
                                      fresh = Node::create();
                                      parent->addChild(fresh.get());
                                      fresh->runAction(MoveBy::create(1, Point{60, 0}));
                                    })}));
  const std::size_t nodesBefore = Node::liveNodeCount();
  for (Node* n : {stopped, doomed, steady}) n->runAction(MoveBy::create(1, Point{60, 0}));
  step(3);  // the call-back runs in the third frame, before the others step in it
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Node::liveNodeCount(), nodesBefore) << "one node gone, one new";
  step(27);
  EXPECT_NEAR(stopped->getPositionX(), 2, 1e-4);
  EXPECT_NEAR(steady->getPositionX(), 30, 1e-4);
  EXPECT_NEAR(fresh->getPositionX(), 27, 1e-4);
}

TEST_F(ActionLifetimeTest, CallFuncNHandsOverItsNode) {
  Node* sender = nullptr;
  node->runAction(
      Sequence::create({DelayTime::create(0.05f), CallFuncN::create([&](Node* n) { sender = n; })}));
  step(3);
  EXPECT_EQ(sender, node.get());
}

TEST_F(ActionLifetimeTest, ActionsOfANodeOffStageWaitUntilItEnters) {
  // With no parent to hold it, the node needs this reference to outlive the frames before it
  // enters.
  Ref<Node> loose(Node::create());
  loose->runAction(MoveBy::create(0.1f, Point{10, 0}));
  step(10);
  EXPECT_EQ(loose->getPositionX(), 0);
  parent->addChild(loose.get());
  // Ten frames off stage would have finished the six-frame move, so the full six needed here show
  // that the waiting time was not counted.
  step(6);
  EXPECT_FLOAT_EQ(loose->getPositionX(), 10);
}

TEST_F(ActionLifetimeTest, CloneRunsIndependentlyOfItsOriginal) {
  Ref<Node> other(Node::create());
  parent->addChild(other.get());
  auto* original = Sequence::create({MoveBy::create(0.1f, Point{10, 0}), RotateTo::create(0.1f, 45)});
  Ref<FiniteTimeAction> copy(original->clone());  // kept past the frame that drains the pool
  node->runAction(original);
  step(3);
  other->runAction(copy.get());
  // The original has now had 12 frames, its full 0.2 s. The copy started three frames later and
  // has had 9, or 0.15 s: its move is complete and its turn is half way, at 22.5.
  step(9);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  EXPECT_FLOAT_EQ(node->getRotation(), 45);
  EXPECT_NEAR(other->getPositionX(), 10, 1e-4);
  EXPECT_NEAR(other->getRotation(), 22.5f, 1e-3);
}

}  // namespace
}  // namespace tumbleroo::test
