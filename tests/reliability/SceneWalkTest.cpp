// The pause scene's three ways out and the menu's panels, walked again and again in one process
// through real taps: what a walk builds must all be gone when it is back on the main menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <vector>

#include "tests/game/FakePlatform.h"
#include "tests/reliability/LiveCounts.h"
#include "tests/reliability/SessionTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using reliability::LiveCounts;

// Walks per run: TUMBLEROO_WALKS, else a short run that fits in the unit tests.
int walksToRun() {
  const char* configured = std::getenv("TUMBLEROO_WALKS");
  const int walks = configured ? std::atoi(configured) : 0;
  return walks > 0 ? walks : 20;
}

class SceneWalkTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    platform.personal = 400;
    platform.allTime = 9000;
    platform.setFriends({{"7", "Ann", "100"}, {"8", "Bob", "5000"}});
    openPlainMainScene();
  }

  FakePlatform platform;
  LogCapture log;  // the connector has no Java VM here and says so on every call
};

TEST_F(SceneWalkTest, EveryWalkReturnsTheLiveCountsToTheirBaseline) {
  const int walks = walksToRun();
  const int reportEvery = walks >= 10 ? walks / 10 : 1;
  std::vector<LiveCounts> atStart;
  for (int walk = 0; walk < walks; ++walk) {
    atStart.push_back(LiveCounts::now());
    if (walk % reportEvery == 0) std::cout << "walk " << walk << " " << atStart.back() << "\n";
    walkThroughThePauseScene();
    openAndCloseEveryPanel();
    if (HasFatalFailure()) FAIL() << "walk " << walk;
    log.clear();
    sound->clear();  // the recording engine's record would grow for ever
  }
  // The first walk fills the caches (textures, fonts); from then on nothing may pile up.
  ASSERT_GE(atStart.size(), 3u);
  for (std::size_t walk = 2; walk < atStart.size(); ++walk) {
    EXPECT_EQ(atStart[walk], atStart[1]) << "at the start of walk " << walk;
  }
  std::cout << "after " << walks << " walks " << LiveCounts::now() << "\n";
}

}  // namespace
}  // namespace tumbleroo::test
