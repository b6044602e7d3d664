// The app's Java part throwing from every method it has, in a real JVM with CheckJNI on: each
// wrapper logs the exception once, clears it and gives its default, and the whole app still
// plays through its menus, panels, a game, the result panel and the pause scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "app/TXManagerAudio.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/bridge/jni/WrapperTable.h"
#include "tests/reliability/SessionTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

// The part common to the log lines of all wrappers, so a single count covers them whichever Java
// method threw.
constexpr const char* kJavaException = "libTXConnector: Java exception in ";

// Names handed one by one to throwFrom(). A wrapper whose Java method is missing here would return
// normally, log nothing and fail the count of one below.
const std::vector<std::string> kJavaMethods = {"init",
                                               "openURL",
                                               "showLeaderboard",
                                               "showAchievements",
                                               "getPersonalHighScore",
                                               "reloadPersonalHighScore",
                                               "getAllTimeHighScore",
                                               "reloadAllTimeHighScore",
                                               "getFriendsJson",
                                               "reloadFriends",
                                               "showAddFriend",
                                               "submitHighScore",
                                               "loginOutFacebook",
                                               "sendFacebookMassage",
                                               "loginOutTwitter",
                                               "sendTwitterMassage",
                                               "isFacebookLogin",
                                               "isTwitterLogin",
                                               "setAdViewHidden"};

class JavaThrowsEverywhereTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    standIn::reset();
    standIn::setPersonalHighScore(300);
    standIn::setAllTimeHighScore(5000);
    standIn::setFriendsJson(u"[{\"id\":\"7\",\"name\":\"Ann\",\"highScore\":\"100\"}]");
    standIn::setFacebookLogin(true);
    for (const std::string& method : kJavaMethods) standIn::throwFrom(method);
    // Dropped only after the throwing is armed, so whatever these objects ask of Java when next
    // created already meets an exception.
    TXDBManager::purgeForTesting();
    TXManagerAudio::resetForTesting();
    TXConnector::resetForTesting();
    // The VM's output keeps growing across tests; remembering its length lets TearDown judge only
    // what this test added.
    outputSeen_ = javaVmOutput().size();
  }
  void TearDown() override {
    // Looked at before the resets below, so a pending exception found here comes from the test
    // itself.
    EXPECT_FALSE(testJNIEnv()->ExceptionCheck()) << "an exception was left pending";
    EXPECT_EQ(javaVmOutput().substr(outputSeen_), "") << "the VM warned";
    standIn::reset();
    TXConnector::resetForTesting();
    TXDBManager::purgeForTesting();
    SessionTest::TearDown();
  }

  LogCapture log;

 private:
  std::size_t outputSeen_ = 0;
};

TEST_F(JavaThrowsEverywhereTest, EveryWrapperLogsItsExceptionOnceAndCallsJavaOnce) {
  for (const WrapperCall& wrapper : everyWrapper()) {
    SCOPED_TRACE(wrapper.name);
    // Empties the recorded calls, so that calls() holds this wrapper's alone; the throwing is then
    // armed anew for each round.
    standIn::reset();
    for (const std::string& method : kJavaMethods) standIn::throwFrom(method);
    log.clear();
    wrapper.call();
    EXPECT_EQ(log.count(kJavaException), 1u) << log.dump();
    // Exactly one entry: a retry after the exception would add a second, and a wrapper that gave
    // up before reaching Java would leave none.
    EXPECT_EQ(standIn::calls(), std::vector<std::u16string>{wrapper.recorded});
    // An exception still pending here would spill into the next wrapper's JNI calls.
    EXPECT_FALSE(testJNIEnv()->ExceptionCheck());
  }
}

TEST_F(JavaThrowsEverywhereTest, TheWholeAppPlaysOnAndEveryCallIsLoggedOnce) {
  openPlainMainScene();
  openAndCloseEveryPanel();
  playOneGameToItsResult();
  openPlainMainScene();
  walkThroughThePauseScene();
  // The session's own call count is the expected number of log lines, so the test needs no fixed
  // figure: 14 calls would need 14 lines.
  const std::size_t calls = standIn::calls().size();
  // Without this floor a session that never reached Java would pass, as 0 lines equal 0 calls.
  EXPECT_GT(calls, 10u);
  EXPECT_EQ(log.count(kJavaException), calls) << "every Java call threw; each must be logged once";
}

}  // namespace
}  // namespace tumbleroo::test
