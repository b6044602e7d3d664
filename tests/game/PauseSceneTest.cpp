#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/menu/TXMainBackground.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXSpriteFacebook.h"
#include "TXLibrary/menu/TXSpriteTwitter.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "game/MakeNodeLayer.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXPauseScene.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/FrameCount.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// Looks at direct children only and returns the first match. A null node gives null, so
// pauseScene() can also be asked while no scene runs.
template <class T>
T* childOf(Node* node) {
  if (!node) return nullptr;
  for (const auto& child : node->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
  }
  return nullptr;
}

// Converts the middle of the content through the node's transform instead of reading its position,
// so the anchor, the scale and the parents' places are accounted for.
Point centreOf(const Node* node) {
  const Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::size_t keyWindowsOn(const Node* node) {
  std::size_t count = 0;
  for (const auto& child : node->getChildren())
    count += child->getTag() == TXNotificationCenter::kKeyWindowTag;
  return count;
}

std::vector<float> targetXs(StartScene* game) {
  std::vector<float> xs;
  for (const auto& target : game->getTargetLane()->getNodeBatch()->getChildren())
    xs.push_back(target->getPositionX());
  return xs;
}

// The reference keeps a target alive after the lane drops it, so its parent can still be asked
// for; x is where it stood when the list was taken.
struct Standing {
  Ref<Node> target;
  float x;
};
std::vector<Standing> standingTargets(StartScene* game) {
  std::vector<Standing> targets;
  for (const auto& target : game->getTargetLane()->getNodeBatch()->getChildren()) {
    targets.push_back({target, target->getPositionX()});
  }
  return targets;
}

std::size_t musicStarts(const RecordingSoundEngine* sound) {
  std::size_t starts = 0;
  for (const auto& call : sound->calls()) starts += call.op == "playMusic";
  return starts;
}

// A game in play (the lane has targets on the way), with the pause scene a tap away.
class PauseSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Scene* scene = StartScene::scene();
    game = childOf<StartScene>(scene);
    runScene(scene);
    step(framesFor(2.0));
    // With an empty lane, the later comparisons of target positions would hold without proving
    // anything.
    ASSERT_FALSE(targetXs(game).empty());
  }

  Scene* running() const { return Director::shared()->getRunningScene(); }
  TXPauseScene* pauseScene() const { return childOf<TXPauseScene>(running()); }

  // A tap and two frames: the tap reaches its button at the start of the first, and the scene
  // change it asks for takes effect in that frame.
  void tapAndSettle(Point where) {
    host.tap(where);
    step(2);
  }
  void pressPause() {
    tapAndSettle(centreOf(game->getScoreBar()->getPauseButton()));
    ASSERT_NE(pauseScene(), nullptr);
  }
  Node* button(int tag) const { return pauseScene()->getButtonMenu()->getChildByTag(tag); }
  void press(int tag) { tapAndSettle(centreOf(button(tag))); }

  FakePlatform platform;
  StartScene* game = nullptr;
};

TEST_F(PauseSceneTest, ThePauseButtonPutsThePauseSceneOverTheStandingGame) {
  const std::vector<float> before = targetXs(game);
  pressPause();
  // The game's scene stays on the stack below the pause scene, which is what resume returns to.
  EXPECT_EQ(Director::shared()->getSceneCount(), 2u);
  EXPECT_FALSE(game->isRunning());
  EXPECT_EQ(sound->currentMusic(), "");
  EXPECT_EQ(keyWindowsOn(pauseScene()), 1u);

  step(framesFor(1.0));
  EXPECT_EQ(targetXs(game), before) << "the lane moved under the pause scene";

  TXPauseScene* pause = pauseScene();
  const auto& children = pause->getChildren();
  ASSERT_GE(children.size(), 5u);
  EXPECT_NE(dynamic_cast<TXMainBackground*>(children[0].get()), nullptr);
  auto* veil = dynamic_cast<LayerColor*>(children[1].get());
  ASSERT_NE(veil, nullptr);
  EXPECT_EQ(veil->getOpacity(), 100);
  EXPECT_EQ(veil->getColor(), (Color3B{0, 0, 0}));
  EXPECT_EQ(children[2].get(), pause->getButtonMenu());
  auto* facebook = dynamic_cast<TXSpriteFacebook*>(children[3].get());
  auto* twitter = dynamic_cast<TXSpriteTwitter*>(children[4].get());
  ASSERT_NE(facebook, nullptr);
  ASSERT_NE(twitter, nullptr);
  EXPECT_EQ(facebook->getPosition(), (Point{370, -10}));
  EXPECT_EQ(twitter->getPosition(), (Point{408, -10}));
  EXPECT_FLOAT_EQ(twitter->getScale(), 0.8f);
}

TEST_F(PauseSceneTest, ButtonsSlideInFromTheRightOneAfterTheOther) {
  pressPause();
  const int order[] = {TXPauseScene::kTagMenu, TXPauseScene::kTagRetry, TXPauseScene::kTagResume};
  constexpr float kSliding = -1;  // somewhere between its start and its end
  struct Moment {
    double seconds;    // since the pause scene was built
    float screenX[3];  // menu, retry, resume
  };
  // Each waits 0.1 s more than the one before, then slides 140 points in 0.3 s.
  double elapsed = 2.0 / 60;
  // The table fits slides that start at 0.1, 0.2 and 0.3 s. At 0.45 s the menu button's slide (0.1
  // to 0.4) is over, while retry (to 0.5) and resume (to 0.6) still move.
  for (const Moment m : {Moment{0.05, {550, 550, 550}}, Moment{0.25, {kSliding, kSliding, 550}},
                         Moment{0.45, {410, kSliding, kSliding}}, Moment{0.7, {410, 410, 410}}}) {
    SCOPED_TRACE(m.seconds);
    // Moments count from the building of the scene, so only the difference is run: from 0.05 to
    // 0.25 s that is 0.2 s. The count starts at the two frames pressPause has already used.
    step(framesFor(m.seconds - elapsed));
    elapsed = m.seconds;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const Point centre = centreOf(button(order[i]));
      if (m.screenX[i] == kSliding) {
        EXPECT_GT(centre.x, 410);
        EXPECT_LT(centre.x, 550);
      } else {
        EXPECT_NEAR(centre.x, m.screenX[i], 0.01f);
      }
      // Bottom to top the centres lie at 105 (menu), 175 (retry) and 245 (resume), and the slide
      // must not change them.
      EXPECT_FLOAT_EQ(centre.y, 90 + 15 + 70 * static_cast<float>(i));
    }
  }
}

TEST_F(PauseSceneTest, ResumeWhileTheButtonsSlideGoesOnWhereTheGameStood) {
  const std::size_t startsBefore = musicStarts(sound);
  const std::string inGameMusic = sound->currentMusic();
  ASSERT_NE(inGameMusic, "");
  pressPause();
  step(framesFor(0.4));  // resume is on its way in
  const std::vector<Standing> standing = standingTargets(game);
  const int score = game->getTotalScore();

  press(TXPauseScene::kTagResume);
  EXPECT_EQ(childOf<StartScene>(running()), game);
  EXPECT_TRUE(game->isRunning());
  EXPECT_EQ(Director::shared()->getSceneCount(), 1u);
  EXPECT_EQ(musicStarts(sound), startsBefore + 1);
  EXPECT_EQ(sound->currentMusic(), inGameMusic);  // started again from its beginning
  EXPECT_EQ(keyWindowsOn(game), 2u);
  EXPECT_EQ(game->getTotalScore(), score);

  // Two frames of play since the pop: the resume tap arrives at the start of the first, which
  // already runs the game. Every target still in the lane moved on by the same two steps, each
  // between the lane's slowest (2.2 points per frame at the zone's near end) and its fastest (6),
  // times the multiplier: the game went on from where it stood.
  constexpr int kFramesOfPlay = 2;
  const float multiplier = game->getCurrentGameSpeed();
  const Standing& last = standing.back();
  ASSERT_NE(last.target->getParent(), nullptr);
  const float moved = last.x - last.target->getPositionX();
  EXPECT_GE(moved, kFramesOfPlay * 2.2f * multiplier - 0.01f);
  EXPECT_LE(moved, kFramesOfPlay * 6 * multiplier);
  for (const Standing& t : standing) {
    if (t.target->getParent()) {
      EXPECT_NEAR(t.target->getPositionX(), t.x - moved, 0.001f);
    }
  }
  const float resumedX = last.target->getPositionX();
  step(10);
  EXPECT_LT(last.target->getPositionX(), resumedX);
}

TEST_F(PauseSceneTest, RetryStartsAFreshGameAndDiscardsThePausedOne) {
  // Gives the old game a score above zero, so that a zero afterwards can only belong to a new
  // game.
  game->setAddScore(300);
  ASSERT_GT(game->getTotalScore(), 0);
  // Holding the old game keeps its state readable after the scene change. It also keeps its
  // address from being reused, without which comparing the two pointers would prove nothing.
  Ref<StartScene> paused = game;
  pressPause();
  press(TXPauseScene::kTagRetry);

  StartScene* fresh = childOf<StartScene>(running());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, paused.get());
  EXPECT_EQ(fresh->getTotalScore(), 0);
  EXPECT_EQ(Director::shared()->getSceneCount(), 1u);
  EXPECT_FALSE(paused->isRunning());
  EXPECT_EQ(paused->getParent(), nullptr) << "the paused game still hangs in a scene";
}

TEST_F(PauseSceneTest, MenuGoesToThePlainMainScene) {
  Ref<StartScene> paused = game;
  pressPause();
  press(TXPauseScene::kTagMenu);

  TXMainScene* main = childOf<TXMainScene>(running());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->getMode(), TXMainScene::kModePlain);
  EXPECT_EQ(Director::shared()->getSceneCount(), 1u);
  EXPECT_FALSE(paused->isRunning());
}

TEST_F(PauseSceneTest, OtherTagsDoNothing) {
  pressPause();
  TXPauseScene* pause = pauseScene();
  // Calls the handler directly with senders whose tags belong to none of the three buttons.
  for (const int tag : {0, 101, 110, 113, -1}) {
    Ref<Node> sender = Node::create();
    sender->setTag(tag);
    pause->onMenuItem(sender.get());
  }
  // A scene change takes effect only in a later frame, so one asked for by mistake would show up
  // here.
  step(2);
  EXPECT_EQ(pauseScene(), pause);
  EXPECT_EQ(Director::shared()->getSceneCount(), 2u);
}

}  // namespace
}  // namespace tumbleroo::test
