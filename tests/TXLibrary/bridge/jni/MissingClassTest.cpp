// The app without its connector class: the JVM of this test executable has an empty class path.
#include <gtest/gtest.h>

#include <optional>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/bridge/TXConnectorJNI.h"
#include "tests/TXLibrary/bridge/jni/JavaVmHarness.h"
#include "tests/TXLibrary/bridge/jni/WrapperTable.h"

namespace {

[[maybe_unused]] ::testing::Environment* const javaVm =
    tumbleroo::test::addJavaVmEnvironment(TXGAMEKIT_EMPTY_CLASS_PATH);

constexpr const char* kMissingClass = "libTXConnector: Failed to find class of txgamekit/TXGameKitConnector";

class TXConnectorMissingClassTest : public tumbleroo::test::JavaVmTest {
 protected:
  void TearDown() override {
    TXConnector::resetForTesting();
    JavaVmTest::TearDown();
  }
};

// A lookup failure that left its Java error pending would make the next JNI call a misuse,
// which the fixture reports.
TEST_F(TXConnectorMissingClassTest, EveryWrapperLogsTheMissingClassOnce) {
  for (const tumbleroo::test::WrapperCall& wrapper : tumbleroo::test::everyWrapper()) {
    SCOPED_TRACE(wrapper.name);
    log.clear();
    wrapper.call();
    EXPECT_EQ(log.count(kMissingClass), 1u) << log.dump();
    EXPECT_EQ(log.lines().size(), 1u) << log.dump();
  }
}

TEST_F(TXConnectorMissingClassTest, ResultsAreTheDefaults) {
  EXPECT_EQ(getPersonalHighScoreJNI(), 0);
  EXPECT_EQ(getAllTimeHighScoreJNI(), 0);
  EXPECT_FALSE(isFacebookLoginJNI());
  EXPECT_FALSE(isTwitterLoginJNI());
  EXPECT_EQ(getFriendsJsonJNI(), std::nullopt);
}

TEST_F(TXConnectorMissingClassTest, TheConnectorLogsEveryJavaCallAndDoesNothing) {
  TXConnector::resetForTesting();
  TXConnector* connector = TXConnector::shared();
  EXPECT_EQ(log.count(kMissingClass), 2u) << "reloadFriends and init\n" << log.dump();
  log.clear();
  EXPECT_EQ(connector->getPersonalHighScore(), 0);
  EXPECT_EQ(connector->getAllTimeHighScore(), 0);
  EXPECT_EQ(connector->getFriendDicArray(), nullptr);
  EXPECT_FALSE(connector->isFacebookLogin());
  connector->loginOutTwitter(true);
  connector->sendTwitterMassage("tweet");
  EXPECT_EQ(log.count(kMissingClass), 9u) << log.dump();
  EXPECT_EQ(log.lines().size(), 9u) << log.dump();
}

}  // namespace
