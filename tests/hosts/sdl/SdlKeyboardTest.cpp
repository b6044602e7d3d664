// The host's keyboard: the game's open and close requests reach SDL's text input and come back
// as keyboard notifications (of a keyboard that takes no room) between frames; typed text,
// Backspace and Enter reach the client.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/Keyboard.h"
#include "engine/ui/KeyboardDelegate.h"
#include "hosts/sdl/SdlKeyboard.h"
#include "tests/hosts/sdl/SdlEvents.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using sdl::SdlKeyboard;

class RecordingClient : public eng::KeyboardClient {
 public:
  void insertText(const std::string& text) override { typed += text; }
  void deleteBackward() override { typed += "<bs>"; }
  std::string typed;
};

class RecordingDelegate : public eng::KeyboardDelegate {
 public:
  void keyboardWillShow(const eng::KeyboardNotification& info) override {
    phases.push_back("will show");
    ends.push_back(info.end);
  }
  void keyboardDidHide(const eng::KeyboardNotification&) override { phases.push_back("did hide"); }
  std::vector<std::string> phases;
  std::vector<eng::Rect> ends;
};

using events::key;
using events::text;

class SdlKeyboardTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    eng::Keyboard::shared().reset();
    sdl = std::make_unique<SdlKeyboard>(input);
    eng::Keyboard::shared().addDelegate(&delegate);
  }
  void TearDown() override {
    sdl.reset();
    eng::Keyboard::shared().reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EngineTest::TearDown();
  }

  core::GameInput input{host};
  std::unique_ptr<SdlKeyboard> sdl;
  RecordingClient client;
  RecordingDelegate delegate;
};

TEST_F(SdlKeyboardTest, OpeningShowsAKeyboardOfNoHeightAlongTheBottomOnlyBetweenFrames) {
  EXPECT_FALSE(SDL_IsTextInputActive());
  ASSERT_TRUE(eng::Keyboard::shared().attach(&client));
  EXPECT_TRUE(delegate.phases.empty());  // not inside the game's own call
  sdl->applyRequests();
  ASSERT_EQ(delegate.phases, (std::vector<std::string>{"will show"}));
  EXPECT_EQ(delegate.ends[0], eng::Rect(0, 0, 480, 0));  // the real keyboard takes no room
  EXPECT_TRUE(SDL_IsTextInputActive());
  sdl->applyRequests();
  EXPECT_EQ(delegate.phases.size(), 1u);  // one request, one keyboard
}

TEST_F(SdlKeyboardTest, TypingReachesTheClientAndEnterClosesTheKeyboard) {
  ASSERT_TRUE(eng::Keyboard::shared().attach(&client));
  sdl->applyRequests();
  for (const SDL_Event& e : {text("h"), text("é"), key(SDLK_BACKSPACE), key(SDLK_a), key(SDLK_RETURN)})
    sdl->handle(e);
  EXPECT_EQ(client.typed, "hé<bs>\n");  // letters come as text input, not as keys

  ASSERT_TRUE(eng::Keyboard::shared().detach(&client));  // what a field does on Enter
  sdl->applyRequests();
  EXPECT_EQ(delegate.phases.back(), "did hide");
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_FALSE(eng::Keyboard::shared().isShown());
}

TEST_F(SdlKeyboardTest, OpenAndCloseInOneFrameShowNothing) {
  ASSERT_TRUE(eng::Keyboard::shared().attach(&client));
  ASSERT_TRUE(eng::Keyboard::shared().detach(&client));
  sdl->applyRequests();
  EXPECT_TRUE(delegate.phases.empty());
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace tumbleroo::test
