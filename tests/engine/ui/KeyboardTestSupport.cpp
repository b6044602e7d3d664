/*
 * Resets the shared keyboard before and after each keyboard test and collects its open and close
 * requests in the fixture.
 */
#include "tests/engine/ui/KeyboardTestSupport.h"

namespace tumbleroo::test {

void KeyboardTest::SetUp() {
  EngineTest::SetUp();
  keyboard().reset();
  // The handler holds the fixture's address, so it must not be called once the fixture is gone.
  keyboard().setOpenRequestHandler([this](bool open) { openRequests.push_back(open); });
}

void KeyboardTest::TearDown() {
  keyboard().reset();
  EngineTest::TearDown();
}

std::vector<std::string> RecordingKeyboardDelegate::phases() const {
  std::vector<std::string> result;
  for (const Event& e : events) result.push_back(e.phase);
  return result;
}

}  // namespace tumbleroo::test
