// The input door the hosts share: each kind of event reaches the game as a host hands it over
// (touches at the start of the next frame, the rest at once), and a recorder attached to the
// door writes each one with the number of frames run before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "hosts/core/GameInput.h"
#include "hosts/replay/RecordingReader.h"
#include "hosts/replay/RecordingWriter.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using namespace tumbleroo::replay;
using core::GameInput;
using core::InputEvent;
using core::InputKind;

// What reached the game, in order, as short words.
std::vector<std::string> g_seen;

class SeenTouches : public eng::TouchDelegate {
 public:
  void touchesBegan(const eng::TouchSet& t) override { note("began", t); }
  void touchesMoved(const eng::TouchSet& t) override { note("moved", t); }
  void touchesEnded(const eng::TouchSet& t) override { note("ended", t); }
  void touchesCancelled(const eng::TouchSet& t) override { note("cancelled", t); }

 private:
  // Adds one entry per touch in the set, such as "began 0 100,50". The casts drop fractions, which
  // costs nothing with the whole-number points fed here, and no phase carries two touches in one
  // frame, so the set's iteration order can't change the result.
  static void note(const char* phase, const eng::TouchSet& touches) {
    for (eng::Touch* touch : touches) {
      const eng::Point p = touch->getLocation();
      g_seen.push_back(std::string(phase) + " " + std::to_string(touch->getId()) + " " +
                       std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
  }
};

// Enter has no callback of its own here: it arrives through insertText as a newline and is noted
// as "typed \n".
class SeenTyping : public eng::KeyboardClient {
 public:
  void insertText(const std::string& text) override { g_seen.push_back("typed " + text); }
  void deleteBackward() override { g_seen.push_back("backspace"); }
};

class SeenApplication : public eng::Application {
 public:
  bool initInstance() override { return true; }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { g_seen.push_back("background"); }
  void applicationWillEnterForeground() override { g_seen.push_back("foreground"); }
};

class GameInputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The list is a global and outlives each fixture, so entries from an earlier test would
    // otherwise show up in this one.
    g_seen.clear();
    eng::Keyboard::shared().reset();
    eng::Director::shared()->getTouchDispatcher()->addStandardDelegate(&touches, 0);
    ASSERT_TRUE(eng::Keyboard::shared().attach(&typing));
  }
  // The dispatcher and the shared keyboard were given pointers to fixture members, so both are
  // released before those members are destroyed.
  void TearDown() override {
    eng::Keyboard::shared().reset();
    eng::Director::shared()->getTouchDispatcher()->removeDelegate(&touches);
    EngineTest::TearDown();
  }

  // One of each kind, a frame apart where the frame matters.
  void feed(GameInput& input) {
    input.touchBegan(0, {100, 50});
    input.touchMoved(0, {110, 60});
    step(1);
    input.touchEnded(0, {120, 70});
    // A second id begins in the same frame in which the first ends; the game must see the end
    // first, in the order fed.
    input.touchBegan(3, {10, 20});
    step(1);
    // Fed before the keys but seen after them, since a touch waits for the next step while
    // backspace, text and Enter act at once. The recorder, in contrast, keeps the order of
    // feeding.
    input.touchCancelled(3, {11, 21});
    input.pressBackspace();
    // The two escaped bytes are one UTF-8 character, so the text must pass through byte for byte;
    // the recording holds them as c3af.
    input.typeText("na\xc3\xafve");
    input.pressEnter();
    step(1);
    input.enterBackground();
    input.enterForeground();
    // The last touch was delivered in the step above, so every touch is read at the starting
    // surface size.
    input.resizeSurface(1200, 640);
    input.showKeyboard({0, 0, 480, 162}, 0.25f);
    // No callback in this fixture reports the keyboard's visibility, so it is sampled right after
    // each call.
    g_seen.push_back(eng::Keyboard::shared().isShown() ? "keyboard shown" : "keyboard not shown");
    input.hideKeyboard(0.25f);
    g_seen.push_back(eng::Keyboard::shared().isShown() ? "keyboard shown" : "keyboard not shown");
    step(1);
  }

  SeenApplication app;
  SeenTouches touches;
  SeenTyping typing;
};

TEST_F(GameInputTest, EachEventReachesTheGameAsTheHostHandsItOver) {
  GameInput input(host);
  feed(input);
  // Touches wait for the next frame; keys, text and the window act at once.
  EXPECT_EQ(g_seen,
            (std::vector<std::string>{"began 0 100,50", "moved 0 110,60", "ended 0 120,70", "began 3 10,20",
                                      "backspace", "typed na\xc3\xafve", "typed \n", "cancelled 3 11,21",
                                      "background", "foreground", "keyboard shown", "keyboard not shown"}));
  // The resize leaves no entry in the list, so its effect is read from the view.
  EXPECT_EQ(eng::GLView::shared()->getFrameSize(), eng::Size(1200, 640));
}

TEST_F(GameInputTest, ARecorderWritesEachEventWithTheFramesRunBeforeIt) {
  TempDir dir;
  std::string error;
  auto writer = RecordingWriter::create(dir.file("run.rec"), error);
  ASSERT_NE(writer, nullptr) << error;
  Recording start;
  start.surfaceWidth = 480;
  start.surfaceHeight = 320;
  writer->writeStart(start);
  GameInput input(host);
  // The lambda refers to the local writer, which is declared before the input and therefore
  // outlives it.
  input.setListener([&writer](const InputEvent& event) { writer->write(event); });
  feed(input);
  ASSERT_TRUE(writer->finish(static_cast<long>(host.framesRun())));

  const auto recording = loadRecording(dir.file("run.rec"), error);
  ASSERT_TRUE(recording) << error;
  std::vector<std::string> lines;
  // Turning the loaded events back into lines checks writing and reading together.
  for (const InputEvent& e : recording->inputs) lines.push_back(lineOf(e));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "0 began 0 100 50\n", "0 moved 0 110 60\n", "1 ended 0 120 70\n", "1 began 3 10 20\n",
                       "2 cancelled 3 11 21\n", "2 backspace\n", "2 text 6e61c3af7665\n", "2 enter\n",
                       "3 background\n", "3 foreground\n", "3 surface 1200 640\n",
                       "3 keyboard-shown 0 0 480 162 0.25\n", "3 keyboard-hidden 0.25\n"}));
  // The fourth step follows the last event, so the total is one more than the highest frame number
  // in the lines.
  EXPECT_EQ(recording->frames, 4);
}

}  // namespace
}  // namespace tumbleroo::test
