// The scheduler's contracts: time scale, once-timers, updates in place, mutation during a tick.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Puts counting layers on stage and checks when the scheduler calls them. A test takes a running
// Counter from stage(), schedules some of its callbacks, steps a number of frames and compares the
// counts; step() advances 1/60 s a frame. Some callbacks unschedule or remove nodes, which changes
// the scheduler's timers while it is walking them.
class Counter : public Layer {
 public:
  int frames = 0;
  int fired = 0;
  std::vector<long> firedAt;
  long frame = 0;
  Node* victim = nullptr;
  void perFrame(float) {
    ++frames;
    ++frame;
  }
  void timer(float) {
    ++fired;
    // `frame` moves only in perFrame, so a test that reads firedAt has to schedule perFrame too;
    // otherwise the entries are all 0.
    firedAt.push_back(frame);
  }
  void once(float) {
    unschedule(&Counter::once);
    ++fired;
    firedAt.push_back(frame);
  }
  void removeVictim(float) {
    if (victim) victim->removeFromParentAndCleanup(true);
    // The timer repeats, so the pointer must be cleared: the next call would otherwise reach for a
    // node that is already gone.
    victim = nullptr;
  }
  void removeSelf(float) { removeFromParentAndCleanup(true); }
};

class SchedulerTest : public tumbleroo::test::EngineTest {
 protected:
  // Returns a borrowed pointer: the scene owns the counter after release(). Timers that a test
  // adds afterwards have missed the frame that runScene ticked.
  Counter* stage() {
    Scene* scene = Scene::create();
    auto* counter = new Counter();
    counter->init();
    scene->addChild(counter);
    counter->release();
    runScene(scene);
    return counter;
  }
  Scheduler* scheduler() { return Director::shared()->getScheduler(); }
};

TEST_F(SchedulerTest, TimeScaleSlowsTimersAndActionsButNotPerFrameCallbacks) {
  Counter* c = stage();
  c->schedule(&Counter::perFrame);
  c->schedule(&Counter::timer, 0.5f);
  Node* mover = Node::create();
  c->addChild(mover);
  mover->runAction(MoveBy::create(1.0f, {60, 0}));
  scheduler()->setTimeScale(0.3f);
  step(60);
  EXPECT_EQ(c->frames, 60);  // per-frame callbacks: once per frame whatever the scale
  EXPECT_EQ(c->fired, 0);    // 0.3 s of scheduler time has passed, not 0.5 s
  // 60 points over one second, 0.3 s into the move: 60 × 0.3 = 18.
  EXPECT_NEAR(mover->getPositionX(), 18, 0.01);
  scheduler()->setTimeScale(1.0f);
  step(60);
  // Scheduler time now stands at 0.3 + 1.0 = 1.3 s, past the firings at 0.5 s and 1.0 s but short
  // of 1.5 s.
  EXPECT_EQ(c->fired, 2);
}

TEST_F(SchedulerTest, OnceTimerFiresOnTheFrameItsIntervalEnds) {
  Counter* c = stage();
  c->schedule(&Counter::perFrame);
  c->schedule(&Counter::once, 0.4f);
  step(100);
  ASSERT_EQ(c->fired, 1);
  // Scheduled after the first frame's tick: 24 frames of 1/60 s later.
  EXPECT_EQ(c->firedAt[0], 24);
}

TEST_F(SchedulerTest, SchedulingAgainUpdatesTheTimerInPlace) {
  Counter* c = stage();
  c->schedule(&Counter::timer, 1.0f);
  c->schedule(&Counter::timer, 0.25f);
  step(60);
  // One second holds four intervals of 0.25 s. Had the first timer stayed beside the second, it
  // would have added a fifth firing.
  EXPECT_EQ(c->fired, 4);
}

TEST_F(SchedulerTest, TimersAndActionsStopWithTheirNode) {
  Counter* c = stage();
  auto* child = new Counter();
  child->init();
  c->addChild(child);
  child->release();
  child->schedule(&Counter::timer, 0.1f);
  // This action never ends by itself, so only the removal of the child can stop it.
  child->runAction(RepeatForever::create(RotateBy::create(1, 360)));
  c->victim = child;
  // Due after about three frames, before the child's own 0.1 s timer first fires; the remaining
  // frames run without the child.
  c->schedule(&Counter::removeVictim, 0.05f);
  step(30);  // the child goes while the scheduler walks its timers; nothing dangles
  EXPECT_EQ(c->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, ANodeRemovingItselfInItsOwnCallbackIsSafe) {
  Counter* c = stage();
  // The scene holds the counter's reference, and the removal gives it up while the scheduler is
  // still inside the callback.
  c->schedule(&Counter::removeSelf, 0.1f);
  step(20);
  EXPECT_EQ(Director::shared()->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, PausedDirectorFreezesEverything) {
  Counter* c = stage();
  c->schedule(&Counter::perFrame);
  Director::shared()->pause();
  step(10);
  EXPECT_EQ(c->frames, 0);
  Director::shared()->resume();
  step(10);
  // Ten and not twenty: the frames stepped during the pause are not made up for.
  EXPECT_EQ(c->frames, 10);
}

TEST_F(SchedulerTest, LongSequencesEndExactlyOnTime) {
  Counter* c = stage();
  Node* n = Node::create();
  c->addChild(n);
  // 300 steps of 0.05 s (15 s) in one sequence: left-over time carries, so no frame is lost.
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < 300; ++i) steps.push_back(MoveBy::create(0.05f, {1, 0}));
  n->runAction(Sequence::create(steps));
  // A step of 0.05 s takes three frames, so 300 of them need 900. One frame earlier the last move
  // is still under way.
  step(899);
  EXPECT_LT(n->getPositionX(), 300);
  step(1);
  EXPECT_NEAR(n->getPositionX(), 300, 1e-3);
  EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

}  // namespace
