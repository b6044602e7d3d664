// The desktop window's life on SDL's offscreen video driver: hiding it or taking its focus sends
// the application to the background once, getting both back brings it to the foreground, a
// resized drawable becomes the view's frame, and closing the window ends the run with status 0.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/DesktopHost.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using tumbleroo::desktop::DesktopHost;

class RecordingApplication : public eng::Application {
 public:
  bool initInstance() override { return true; }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { calls.push_back("background"); }
  void applicationWillEnterForeground() override { calls.push_back("foreground"); }
  std::vector<std::string> calls;
};

class DesktopHostTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::string error;
    host = DesktopHost::create(error);
    ASSERT_NE(host, nullptr) << error;
  }
  void TearDown() override {
    host.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EngineTest::TearDown();
  }
  void windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // A few frames, in which the host reads the pushed events.
  void play() { ASSERT_EQ(host->run(3), 0); }

  RecordingApplication app;
  std::unique_ptr<DesktopHost> host;
};

TEST_F(DesktopHostTest, HidingOrLosingFocusIsTheBackgroundUntilBothAreBack) {
  play();
  EXPECT_TRUE(app.calls.empty());
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  play();
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  play();
  EXPECT_EQ(app.calls.size(), 1u);  // still without focus
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  play();
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(DesktopHostTest, TheViewFollowsTheDrawableAndClosingEndsTheRun) {
  play();
  EXPECT_EQ(eng::GLView::shared()->getFrameSize(), eng::Size(960, 640));
  SDL_SetWindowSize(host->window(), 1200, 640);
  play();
  EXPECT_EQ(eng::GLView::shared()->getFrameSize(), eng::Size(host->surfaceWidth(), host->surfaceHeight()));
  EXPECT_EQ(eng::GLView::shared()->getFrameSize(), eng::Size(1200, 640));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const std::uint64_t before = eng::Director::shared()->getTotalFrames();
  EXPECT_EQ(host->run(std::nullopt), 0);  // returns although it was to play for ever
  EXPECT_LE(eng::Director::shared()->getTotalFrames() - before, 1u);
}

TEST_F(DesktopHostTest, KeysGoThroughTheGamesKeysAndQEndsTheRun) {
  std::vector<input::GameKey> heard;
  host->keys().setListener([&](input::GameKey key) { heard.push_back(key); });
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_SPACE, SDLK_b, SDLK_q}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  }
  EXPECT_EQ(host->run(std::nullopt), 0);  // returns although it was to play for ever
  EXPECT_EQ(heard, (std::vector<input::GameKey>{input::GameKey::Back, input::GameKey::Tap, input::GameKey::Quit}));
}

TEST_F(DesktopHostTest, NoticesFromItsSourceShowOverTheGame) {
  std::vector<std::string> queued = {"Leaderboard: your best 1200", "Achievements: none"};
  int asked = 0;
  host->setNoticeSource([&]() -> std::optional<std::string> {
    ++asked;
    if (queued.empty()) return std::nullopt;
    std::string next = queued.front();
    queued.erase(queued.begin());
    return next;
  });
  play();
  EXPECT_TRUE(queued.empty());
  EXPECT_EQ(host->notices().currentText(), "Leaderboard: your best 1200");
  EXPECT_FALSE(host->notices().drawList().quads().empty());
  EXPECT_EQ(asked, 2 + 3);  // drained in the first frame, then once a frame
}

}  // namespace
}  // namespace tumbleroo::test
