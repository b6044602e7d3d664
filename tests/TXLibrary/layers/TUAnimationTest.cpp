// The ready-made pop-up animations, stepped through the director's 1/60 s frames.
#include "TXLibrary/layers/TUAnimation.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::Node;
using eng::Ref;

class TUAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Scene* scene = eng::Scene::create();
    popup = Node::create();
    // The height of 200 is the base of every expected Y below, such as 220 after a rise of 20.
    popup->setPosition(100, 200);
    scene->addChild(popup.get());
    runScene(scene);
  }
  bool attached() const { return popup->getParent() != nullptr; }

  // This reference keeps the node alive once an animation has detached it, so its final scale and
  // position can still be read.
  Ref<Node> popup;
};

// The earlier scale of 0.7 must not matter: the call itself sets 0.1 before any frame runs.
TEST_F(TUAnimationTest, BounceInStartsSmallOvershootsAndSettlesAfterThreeTimesT) {
  popup->setScale(0.7f);
  TUAnimation::scaleBounceIn(popup.get(), 0.1f);
  EXPECT_FLOAT_EQ(popup->getScale(), 0.1f);
  step(6);
  EXPECT_FLOAT_EQ(popup->getScale(), 1.2f);
  // Frame 17 of 18, one short of the end, so the scale is still above 1.
  step(11);
  EXPECT_GT(popup->getScale(), 1.0f);
  EXPECT_EQ(popup->numberOfRunningActions(), 1u);
  step(1);  // 0.3 s
  EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
  EXPECT_EQ(popup->numberOfRunningActions(), 0u);
}

TEST_F(TUAnimationTest, BounceOutWithRemoveDetachesTheNodeAfterThreeTimesT) {
  TUAnimation::scaleBounceOut(popup.get(), 0.1f, true);
  step(12);
  EXPECT_FLOAT_EQ(popup->getScale(), 1.2f);
  step(5);
  EXPECT_TRUE(attached());
  step(1);  // 0.3 s
  EXPECT_FLOAT_EQ(popup->getScale(), 0);
  EXPECT_FALSE(attached());
}

TEST_F(TUAnimationTest, BounceOutWithoutRemoveStaysAtScaleZero) {
  TUAnimation::scaleBounceOut(popup.get(), 0.1f, false);
  // Far beyond the 18 frames of the bounce, so a late removal would show too.
  step(60);
  EXPECT_TRUE(attached());
  EXPECT_FLOAT_EQ(popup->getScale(), 0);
}

TEST_F(TUAnimationTest, LabelZoomHoldsThenRisesShrinkingAndGoesAfterSevenTenths) {
  popup->setScale(0.4f);
  TUAnimation::labelZoomInOutScaleOut(popup.get());
  step(6);
  EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
  step(24);  // end of the hold at 0.5 s
  EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(popup->getPositionY(), 200);
  step(11);
  EXPECT_TRUE(attached());
  // 11 of the 12 rising frames are done: 200 + 18.33 = 218.33.
  EXPECT_NEAR(popup->getPositionY(), 200 + 20 * 11 / 12.0f, 1e-3);
  step(1);  // 0.7 s
  EXPECT_FALSE(attached());
  EXPECT_FLOAT_EQ(popup->getPositionY(), 220);
  EXPECT_FLOAT_EQ(popup->getScale(), 0.2f);
}

TEST_F(TUAnimationTest, ScaleDownUpRemoveWaitsDropsHoldsRisesAndGoes) {
  // The race bar's name label: no delay, a 2 s hold.
  popup->setScale(0);
  TUAnimation::scaleDownUpRemove(popup.get(), 0, 2);
  step(12);
  EXPECT_FLOAT_EQ(popup->getScale(), 1.2f);
  EXPECT_FLOAT_EQ(popup->getPositionY(), 180);
  step(6);
  EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
  // Frame 143 in all. The last 6 frames start at 138, so 5/6 of the shrink and rise are done:
  // scale 1/6, Y 196.67.
  step(125);  // 2.3 s + 5 frames of the last 0.1 s
  EXPECT_TRUE(attached());
  EXPECT_NEAR(popup->getScale(), 1 / 6.0f, 1e-3);
  EXPECT_NEAR(popup->getPositionY(), 180 + 20 * 5 / 6.0f, 1e-3);
  step(1);  // 2.4 s
  EXPECT_FALSE(attached());
  EXPECT_FLOAT_EQ(popup->getPositionY(), 200);
}

TEST_F(TUAnimationTest, ScaleDownUpRemoveDelayPostponesEverything) {
  TUAnimation::scaleDownUpRemove(popup.get(), 0.5f, 0);
  step(30);
  EXPECT_FLOAT_EQ(popup->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(popup->getPositionY(), 200);
  // 30 frames of delay, 12 down, 6 settling, no hold and 6 up make 54, or 0.9 s.
  step(24);  // 0.9 s
  EXPECT_FALSE(attached());
}

TEST_F(TUAnimationTest, SenderThatIsNotANodeOrMissingIsLoggedAndIgnored) {
  LogCapture log;
  Ref<eng::Object> plain = Ref<eng::Object>::adopt(new eng::Object());
  TUAnimation::labelZoomInOutScaleOut(plain.get());
  TUAnimation::scaleDownUpRemove(nullptr, 0, 1);
  TUAnimation::scaleBounceIn(nullptr, 0.1f);
  EXPECT_EQ(log.count("TUAnimation"), 3u) << log.dump();
  // Runs a second of frames to show that the ignored calls left nothing behind that fails later.
  step(60);
}

}  // namespace
}  // namespace tumbleroo::test
