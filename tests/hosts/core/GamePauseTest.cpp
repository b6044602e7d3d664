// Leaving the foreground as a phone's app does: in a game in play the pause button is pressed for
// the player, through the input door, before the application goes to the background, so the pause
// scene is up, standing still, when the player comes back; elsewhere (the menu, the pause scene
// itself, a game already over) only the background pauses the director. Leaving again before the
// press has landed presses nothing more. A controller's Start pauses a game in play and resumes a
// paused one, and does nothing elsewhere.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameApplication.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "hosts/core/GameInput.h"
#include "hosts/core/GamePause.h"
#include "tests/game/FrameCount.h"
#include "tests/reliability/SessionTest.h"

namespace tumbleroo::test {
namespace {

using core::InputKind;

class GamePauseTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    input.setListener([this](const core::InputEvent& event) { heard.push_back(event.kind); });
    openPlainMainScene();
    step(framesFor(1.0));
  }
  void TearDown() override {
    eng::Director::shared()->resume();
    SessionTest::TearDown();
  }

  GameApplication app;  // its trips to the background pause and resume the director
  core::GameInput input{host};
  std::vector<InputKind> heard;
};

TEST_F(GamePauseTest, LeavingAGameInPlayPressesItsPauseButtonAndTheReturnFindsThePauseScene) {
  ASSERT_TRUE(startGame());
  StartScene* game = runningGame();
  ASSERT_TRUE(core::isGameInPlay(eng::Director::shared()->getRunningScene()));
  EXPECT_EQ(core::pauseOrResumeKey(eng::Director::shared()->getRunningScene()), core::GameKey::Back);

  core::leaveForeground(input);
  EXPECT_EQ(heard, (std::vector<InputKind>{InputKind::Key, InputKind::Background}));
  EXPECT_TRUE(eng::Director::shared()->isPaused());
  ASSERT_TRUE(stepUntil([] { return runningPause() != nullptr; }, framesFor(0.5)))
      << "the pause button's tap arrives with the next frame, also in the background";
  step(framesFor(2.0));
  EXPECT_NE(runningPause(), nullptr) << "still up while away";

  input.enterForeground();
  EXPECT_FALSE(eng::Director::shared()->isPaused());
  step(framesFor(1.0));
  ASSERT_NE(runningPause(), nullptr) << "the player comes back to the pause scene, not to play";
  EXPECT_FALSE(game->getIsGameOver());
}

// A page hidden, shown and hidden again before its next animation frame: one press, one pause
// scene, so one resume gets the same game back.
TEST_F(GamePauseTest, LeavingTwiceBeforeAFramePressesThePauseButtonOnce) {
  ASSERT_TRUE(startGame());
  StartScene* game = runningGame();
  core::leaveForeground(input);
  input.enterForeground();
  core::leaveForeground(input);
  EXPECT_EQ(heard, (std::vector<InputKind>{InputKind::Key, InputKind::Background, InputKind::Foreground,
                                           InputKind::Background}));
  step(1);
  input.enterForeground();
  ASSERT_NE(runningPause(), nullptr);
  ASSERT_TRUE(pressPauseButton(TXPauseScene::kTagResume, [&] { return runningGame() == game; }));
}

TEST_F(GamePauseTest, ElsewhereOnlyTheBackgroundPausesTheDirector) {
  const struct {
    const char* where;
    std::function<bool()> reach, stillThere;
    std::optional<core::GameKey> start;  // what a controller's Start presses there
  } places[] = {
      {"the menu", [] { return runningMain() != nullptr; }, [] { return runningMain() != nullptr; }, {}},
      {"the pause scene", [this] { return startGame() && pauseGame(); },
       [] { return runningPause() != nullptr; }, core::GameKey::Back},
      {"a game just over",
       [this] {
         return startGame() &&
                stepUntil([] { return runningGame() && runningGame()->getIsGameOver(); }, framesFor(10.0));
       },
       [] { return runningMain() != nullptr; },
       {}},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.where);
    ASSERT_TRUE(p.reach());
    EXPECT_EQ(core::pauseOrResumeKey(eng::Director::shared()->getRunningScene()), p.start);
    heard.clear();
    core::leaveForeground(input);
    EXPECT_EQ(heard, (std::vector<InputKind>{InputKind::Background})) << "no key pressed";
    EXPECT_TRUE(eng::Director::shared()->isPaused());
    step(framesFor(1.0));
    EXPECT_TRUE(p.stillThere());
    input.enterForeground();
    openPlainMainScene();
    step(framesFor(1.0));
  }
}

}  // namespace
}  // namespace tumbleroo::test
