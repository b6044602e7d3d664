#pragma once
// Helpers of the keyboard tests: a fixture that starts every test with a fresh keyboard whose
// open and close requests are recorded, and a delegate that records what it is told.
#include <string>
#include <vector>

#include "engine/ui/Keyboard.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class KeyboardTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::Keyboard& keyboard() { return eng::Keyboard::shared(); }
  // The host's open (true) and close (false) requests, in order.
  std::vector<bool> openRequests;
};

class RecordingKeyboardDelegate : public eng::KeyboardDelegate {
 public:
  struct Event {
    std::string phase;
    eng::KeyboardNotification info;
  };
  void keyboardWillShow(const eng::KeyboardNotification& info) override { record("will show", info); }
  void keyboardDidShow(const eng::KeyboardNotification& info) override { record("did show", info); }
  void keyboardWillHide(const eng::KeyboardNotification& info) override { record("will hide", info); }
  void keyboardDidHide(const eng::KeyboardNotification& info) override { record("did hide", info); }

  std::vector<std::string> phases() const;
  std::vector<Event> events;

 private:
  void record(const char* phase, const eng::KeyboardNotification& info) { events.push_back({phase, info}); }
};

}  // namespace tumbleroo::test
