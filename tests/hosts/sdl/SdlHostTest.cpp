// The SDL host's window life on SDL's offscreen video driver: hiding it or taking its focus sends
// the application to the background once (in a game, after pressing its pause button), getting
// both back brings it to the foreground (or, where the platform says so itself, only what the
// platform says, at once), a resized drawable becomes the view's frame, the window
// keeps to the design size and goes to the full screen and back by its keys, a game controller
// plugged in plays, closing the window ends the run with status 0, and a recording holds
// everything the window hands the game.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "hosts/replay/RecordSession.h"
#include "hosts/replay/RecordingReader.h"
#include "hosts/sdl/FrameEvents.h"
#include "hosts/sdl/SdlHost.h"
#include "tests/hosts/sdl/SdlEvents.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using core::GameKey;
using sdl::SdlHost;

class RecordingApplication : public eng::Application {
 public:
  bool initInstance() override { return true; }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { calls.push_back("background"); }
  void applicationWillEnterForeground() override { calls.push_back("foreground"); }
  std::vector<std::string> calls;
};

class SdlHostTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::string error;
    host = SdlHost::create(error);
    ASSERT_NE(host, nullptr) << error;
  }
  void TearDown() override {
    host.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    EngineTest::TearDown();
  }
  void windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // A few frames, in which the host reads the pushed events.
  void play() { ASSERT_EQ(host->run(3), 0); }

  RecordingApplication app;
  std::unique_ptr<SdlHost> host;
};

TEST_F(SdlHostTest, HidingOrLosingFocusIsTheBackgroundUntilBothAreBack) {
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

// As a phone does for the app: a game in play is paused as its pause button would pause it.
TEST_F(SdlHostTest, LosingFocusInAGamePressesItsPauseButton) {
  runScene(StartScene::scene());
  play();
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  play();
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
  eng::Scene* running = eng::Director::shared()->getRunningScene();
  ASSERT_FALSE(running->getChildren().empty());
  EXPECT_NE(dynamic_cast<TXPauseScene*>(running->getChildren().front().get()), nullptr);
}

TEST_F(SdlHostTest, APlatformThatSaysWhenTheWindowHidesIsHeardAtOnceAndAlone) {
  host->setBackgroundFromWindow(false);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_HIDDEN);
  play();
  EXPECT_TRUE(app.calls.empty());
  host->setHidden(true);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));  // without waiting for a frame
  host->setHidden(true);
  host->setHidden(false);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(SdlHostTest, TheViewFollowsTheDrawableAndClosingEndsTheRun) {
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

TEST_F(SdlHostTest, KeysGoThroughTheGamesKeysAndQEndsTheRun) {
  std::vector<GameKey> heard;
  host->keys().setListener([&](GameKey key) { heard.push_back(key); });
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_SPACE, SDLK_b, SDLK_q}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  }
  EXPECT_EQ(host->run(std::nullopt), 0);  // returns although it was to play for ever
  EXPECT_EQ(heard, (std::vector<GameKey>{GameKey::Back, GameKey::Tap, GameKey::Quit}));
}

// The window keeps to the design size or more, and F11 and Alt+Enter take it to the full screen
// and back without reaching the game (Enter alone taps).
TEST_F(SdlHostTest, TheWindowKeepsToTheDesignSizeAndItsKeysSwitchTheFullScreen) {
  int width = 0, height = 0;
  SDL_GetWindowMinimumSize(host->window(), &width, &height);
  EXPECT_EQ(width, 480);
  EXPECT_EQ(height, 320);

  std::vector<GameKey> heard;
  host->keys().setListener([&](GameKey key) { heard.push_back(key); });
  auto fullscreen = [this] {
    return (SDL_GetWindowFlags(host->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  };
  ASSERT_FALSE(fullscreen());
  push(events::key(SDLK_F11));
  play();
  EXPECT_TRUE(fullscreen());
  SDL_Event altEnter = events::key(SDLK_RETURN);
  altEnter.key.keysym.mod = KMOD_LALT;
  push(altEnter);
  play();
  EXPECT_FALSE(fullscreen());
  EXPECT_TRUE(heard.empty()) << "the window's keys are not the game's";
  push(events::key(SDLK_RETURN));
  play();
  EXPECT_EQ(heard, (std::vector<GameKey>{GameKey::Tap}));
}

// A pad as SDL's virtual joystick: plugged in while the window runs, its south button taps, Start
// pauses the game and resumes it, the east button is Back; pulled out, it is let go.
TEST_F(SdlHostTest, AGameControllerPluggedInWhilePlayingTapsPausesAndGoesBack) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  // SDL drops a pad's buttons while no window has the focus, and the offscreen window never has.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  runScene(StartScene::scene());
  play();
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  play();
  EXPECT_EQ(host->gamepads().padsOpen(), 1u);

  std::vector<GameKey> heard;
  host->keys().setListener([&](GameKey key) { heard.push_back(key); });
  auto press = [&](SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad, button, 1);
    play();
    SDL_JoystickSetVirtualButton(pad, button, 0);
    play();
  };
  auto running = [] { return eng::Director::shared()->getRunningScene()->getChildren().front().get(); };
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(heard, (std::vector<GameKey>{GameKey::Tap}));
  press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_NE(dynamic_cast<TXPauseScene*>(running()), nullptr) << "Start pauses";
  press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_NE(dynamic_cast<StartScene*>(running()), nullptr) << "and resumes";
  press(SDL_CONTROLLER_BUTTON_B);
  press(SDL_CONTROLLER_BUTTON_X);  // nothing of the game's
  EXPECT_EQ(heard, (std::vector<GameKey>{GameKey::Tap, GameKey::Back, GameKey::Back, GameKey::Back}));

  SDL_JoystickClose(pad);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  play();
  EXPECT_EQ(host->gamepads().padsOpen(), 0u);
}

TEST_F(SdlHostTest, NoticesFromItsSourceShowOverTheGame) {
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

class TypedInto : public eng::KeyboardClient {
 public:
  void insertText(const std::string&) override {}
  void deleteBackward() override {}
};

TEST_F(SdlHostTest, ARecordingHoldsEveryInputOfTheWindowWithItsFrameAndDesignPosition) {
  TempDir dir;
  std::string error;
  auto record =
      tumbleroo::replay::RecordSession::begin(dir.file("window.rec"), host->surfaceWidth(),
                                              host->surfaceHeight(), host->frames(), host->input(), error);
  ASSERT_NE(record, nullptr) << error;
  // Space taps until the keyboard the game asks for is up; then the keys type.
  TypedInto field;
  ASSERT_TRUE(eng::Keyboard::shared().attach(&field));
  push(events::key(SDLK_SPACE));
  play();
  for (const SDL_Event& e :
       {events::button(SDL_MOUSEBUTTONDOWN, 480, 320), events::motion(720, 160),
        events::button(SDL_MOUSEBUTTONUP, 720, 160), events::finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f),
        events::finger(SDL_FINGERUP, 77, 0.25f, 0.5f), events::text("ok"), events::key(SDLK_BACKSPACE),
        events::key(SDLK_RETURN), events::key(SDLK_ESCAPE)}) {
    push(e);
  }
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  play();
  SDL_SetWindowSize(host->window(), 1200, 640);
  play();
  eng::Keyboard::shared().reset();
  ASSERT_TRUE(record->finish(error)) << error;

  const auto recording = tumbleroo::replay::loadRecording(dir.file("window.rec"), error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->surfaceWidth, 960);
  EXPECT_EQ(recording->surfaceHeight, 640);
  EXPECT_EQ(recording->frames, 9);
  std::vector<std::string> lines;
  for (const auto& input : recording->inputs) lines.push_back(tumbleroo::replay::lineOf(input));
  // The fixture's view was 480 × 320, so the window's drawable reaches the game first. What
  // arrived between frames 2 and 3 is frame 3's; the window's pixels are design points.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "0 surface 960 640\n", "0 key tap\n", "0 keyboard-shown 0 0 480 0 0.25\n",
                "3 began 0 240 160\n", "3 moved 0 360 240\n", "3 ended 0 360 240\n", "3 began 1 120 160\n",
                "3 ended 1 120 160\n", "3 text 6f6b\n", "3 backspace\n", "3 enter\n", "3 key back\n",
                "3 background\n", "3 foreground\n", "6 surface 1200 640\n"}));
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

// A flood of input reaches the game over the next frames, a frame's share at a time, whole and in
// its order (each ended touch after its began one), so the window draws on; closing the window
// does not wait behind it.
TEST_F(SdlHostTest, AFloodOfInputReachesTheGameOverFramesWholeAndInOrder) {
  struct Case {
    const char* what;
    int clicks;
    int dragMoves;  // one drag of this many moves after the clicks
    bool thenClose;
  };
  const Case cases[] = {{"2 000 clicks at once", 2000, 0, false},
                        {"a drag of 1 000 moves at once", 0, 1000, false},
                        {"20 000 clicks, then the window closed", 20000, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string error;
    auto record =
        tumbleroo::replay::RecordSession::begin(dir.file("flood.rec"), host->surfaceWidth(),
                                                host->surfaceHeight(), host->frames(), host->input(), error);
    ASSERT_NE(record, nullptr) << error;
    const auto framesBefore = static_cast<long>(host->frames().framesRun());
    for (int i = 0; i < c.clicks; ++i) {
      push(events::button(SDL_MOUSEBUTTONDOWN, 100 + i % 700, 300));
      push(events::button(SDL_MOUSEBUTTONUP, 100 + i % 700, 300));
    }
    if (c.dragMoves > 0) push(events::button(SDL_MOUSEBUTTONDOWN, 10, 10));
    for (int i = 0; i < c.dragMoves; ++i) push(events::motion(10 + i % 900, 10 + i % 600));
    if (c.dragMoves > 0) push(events::button(SDL_MOUSEBUTTONUP, 10, 10));
    if (c.thenClose) push(SDL_Event{SDL_QUIT});
    const int events = 2 * c.clicks + (c.dragMoves > 0 ? c.dragMoves + 2 : 0);
    ASSERT_EQ(host->run(events / sdl::FrameEvents::kMaxPerFrame + 3), 0);
    ASSERT_TRUE(record->finish(error)) << error;

    const auto recording = tumbleroo::replay::loadRecording(dir.file("flood.rec"), error);
    ASSERT_TRUE(recording) << error;
    std::map<long, int> perFrame;
    std::vector<core::InputKind> kinds;
    for (const auto& input : recording->inputs) {
      if (input.kind == core::InputKind::Surface) continue;
      ++perFrame[input.frame];
      kinds.push_back(input.kind);
    }
    for (const auto& [frame, count] : perFrame) {
      EXPECT_LE(count, sdl::FrameEvents::kMaxPerFrame) << "frame " << frame;
    }
    if (c.thenClose) {
      EXPECT_LE(recording->frames - framesBefore, 2) << "the close waited behind the flood";
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      continue;
    }
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(events));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const bool first = i == 0, last = i + 1 == kinds.size();
      const core::InputKind want =
          c.clicks > 0 ? (i % 2 == 0 ? core::InputKind::TouchBegan : core::InputKind::TouchEnded)
          : first      ? core::InputKind::TouchBegan
          : last       ? core::InputKind::TouchEnded
                       : core::InputKind::TouchMoved;
      ASSERT_EQ(kinds[i], want) << "event " << i;
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
