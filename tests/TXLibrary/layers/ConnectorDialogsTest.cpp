// The connector's own dialogs, against the Java stand-in: the sign-out confirmations, the share
// buttons and the purchase's waiting message.
#include <functional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TLAlertSNS.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/scene/Director.h"
#include "TXLibrary/bridge/TXJavaVM.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/bridge/jni/JavaVmHarness.h"
#include "tests/TXLibrary/layers/AlertProbe.h"
#include "tests/TXLibrary/layers/UiKitTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using Calls = std::vector<std::u16string>;

class ConnectorDialogsTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    TXConnector::resetForTesting();
    connector = TXConnector::shared();
    standIn::reset();
  }
  void TearDown() override {
    TXConnector::resetForTesting();
    UiKitTest::TearDown();
  }
  TXConnector* connector = nullptr;
};

struct SignOutCase {
  const char* network;
  std::function<void(TXConnector*)> logIn;
  std::function<void(bool)> setLoggedIn;
  eng::Color4B tint;
  const char* message;
  std::u16string asked;
  std::u16string loggedOut;
  const char* logLine;
};

std::vector<SignOutCase> signOutCases() {
  return {
      {"Facebook", [](TXConnector* c) { c->loginOutFacebook(true); }, standIn::setFacebookLogin,
       TLAlertSNS::kFacebookTint, "Sign out of facebook", u"isFacebookLogin()", u"loginOutFacebook(false)",
       "libTXConnector: onLogoutFacebook"},
      {"Twitter", [](TXConnector* c) { c->loginOutTwitter(true); }, standIn::setTwitterLogin,
       TLAlertSNS::kTwitterTint, "Sign out of twitter", u"isTwitterLogin()", u"loginOutTwitter(false)",
       "libTXConnector: onLogoutTwitter"},
  };
}

TEST_F(ConnectorDialogsTest, LoggingInWhileLoggedInAsksBeforeSigningOut) {
  for (const SignOutCase& c : signOutCases()) {
    SCOPED_TRACE(c.network);
    standIn::reset();
    c.setLoggedIn(true);
    c.logIn(connector);
    EXPECT_EQ(standIn::calls(), Calls{c.asked}) << "logged in again without asking";
    AlertProbe alert = AlertProbe::lastShown();
    ASSERT_TRUE(alert.isOpen());
    const auto lines = alert.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->getString(), c.network);
    EXPECT_EQ(lines[1]->getString(), "Account");
    EXPECT_EQ(lines[2]->getString(), c.message);
    EXPECT_EQ(alert.titleBar()->getColor(), (eng::Color3B{c.tint.r, c.tint.g, c.tint.b}));
    EXPECT_EQ(alert.titleBar()->getOpacity(), c.tint.a);
    EXPECT_EQ(alert.button(TLAlert::kConfirmTag)->getString(), "Logout");

    LogCapture log;
    stepSeconds(0.3f);
    tapNode(alert.button(TLAlert::kConfirmTag));
    EXPECT_FALSE(alert.isOpen());
    EXPECT_EQ(standIn::calls(), (Calls{c.asked, c.loggedOut}));
    EXPECT_TRUE(log.contains(c.logLine)) << log.dump();
  }
}

TEST_F(ConnectorDialogsTest, CancellingTheSignOutChangesNothing) {
  for (const SignOutCase& c : signOutCases()) {
    SCOPED_TRACE(c.network);
    c.setLoggedIn(true);
    c.logIn(connector);
    AlertProbe alert = AlertProbe::lastShown();
    ASSERT_TRUE(alert.isOpen());
    standIn::reset();
    stepSeconds(0.3f);
    tapNode(alert.button(TLAlert::kCancelTag));
    EXPECT_FALSE(alert.isOpen());
    EXPECT_EQ(standIn::calls(), Calls{});
  }
}

TEST_F(ConnectorDialogsTest, ShareButtonsOpenTheShareDialogWhenLoggedIn) {
  struct ShareCase {
    const char* network;
    std::function<void()> press;
    std::function<void(bool)> setLoggedIn;
    const char* title;
    std::u16string asked;
  };
  const ShareCase cases[] = {
      {"Facebook", [this] { connector->onFacebookSend(); }, standIn::setFacebookLogin, "Post to your wall",
       u"isFacebookLogin()"},
      {"Twitter", [this] { connector->onTwitterSend(); }, standIn::setTwitterLogin, "What`s happening?",
       u"isTwitterLogin()"},
  };
  for (const ShareCase& c : cases) {
    SCOPED_TRACE(c.network);
    standIn::reset();
    c.setLoggedIn(true);
    c.press();
    EXPECT_EQ(standIn::calls(), Calls{c.asked});
    AlertProbe alert = AlertProbe::lastShown();
    ASSERT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.lines()[0]->getString(), c.network);
    EXPECT_EQ(alert.lines()[1]->getString(), c.title);
    EXPECT_EQ(alert.button(TLAlert::kConfirmTag)->getString(), "Send");
    alert.container()->removeFromParentAndCleanup(true);
  }
}

TEST_F(ConnectorDialogsTest, APurchaseWaitsForTheStoresAnswerWithEveryTouchSwallowed) {
  LogCapture log;
  int presses = 0;
  eng::MenuItem* button = addButton({100, 100}, &presses);
  connector->purchaseToType(2003);
  eng::Layer* box = TXNotificationCenter::shared()->getMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(childrenOfType<eng::LabelTTF>(box).at(0)->getString(), "Wating for ...");
  EXPECT_EQ(standIn::calls(), Calls{u"purchaseToType(2003)"});

  // The store is asked every half second; until it answers, nothing gets a touch.
  stepSeconds(1.0f);
  tapNode(button);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), box);
  EXPECT_EQ(standIn::calls(), (Calls{u"purchaseToType(2003)", u"isPurchaseFinished()", u"isPurchaseFinished()"}));

  standIn::setPurchaseFinished(true);
  stepSeconds(0.5f);
  EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  tapNode(button);
  EXPECT_EQ(presses, 1);
  // Answered: no more asking.
  const std::size_t asked = standIn::calls().size();
  stepSeconds(2.0f);
  EXPECT_EQ(standIn::calls().size(), asked);
  EXPECT_EQ(log.count("no answer from the store"), 0u) << log.dump();
}

TEST_F(ConnectorDialogsTest, APurchaseTheStoreNeverAnswersFreesTheGameAfterTenSeconds) {
  LogCapture log;
  int presses = 0;
  eng::MenuItem* button = addButton({100, 100}, &presses);
  connector->purchaseToType(2000);
  stepSeconds(TXConnector::kPurchaseAnswerSeconds - TXConnector::kPurchasePollSeconds);
  tapNode(button);
  EXPECT_EQ(presses, 0);
  ASSERT_NE(TXNotificationCenter::shared()->getMessageBox(), nullptr);

  stepSeconds(TXConnector::kPurchasePollSeconds);
  EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  EXPECT_EQ(log.count("no answer from the store in 10 s"), 1u) << log.dump();
  tapNode(button);
  EXPECT_EQ(presses, 1);
  const std::size_t asked = standIn::calls().size();
  stepSeconds(2.0f);
  EXPECT_EQ(standIn::calls().size(), asked);
}

// A host without Java (the sim, a replay) gets one line for the failed request, not one per poll,
// and the same ten seconds of waiting as a store that never answers.
TEST_F(ConnectorDialogsTest, WithoutJavaAPurchaseLogsItsFailedCallOnceAndWaitsTheTenSeconds) {
  LogCapture log;
  setConnectorJavaVM(nullptr);
  connector->purchaseToType(2002);
  stepSeconds(TXConnector::kPurchaseAnswerSeconds - TXConnector::kPurchasePollSeconds);
  EXPECT_NE(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  stepSeconds(TXConnector::kPurchasePollSeconds);
  setConnectorJavaVM(testJavaVM());
  EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  EXPECT_EQ(log.count("libTXConnector: Failed to get the environment using GetEnv()"), 1u) << log.dump();
  EXPECT_EQ(log.count("no answer from the store in 10 s"), 1u) << log.dump();
  EXPECT_EQ(standIn::calls(), Calls{});
}

TEST_F(ConnectorDialogsTest, ACompletionFromOutsideEndsTheWaitAndItsAsking) {
  int presses = 0;
  eng::MenuItem* button = addButton({100, 100}, &presses);
  connector->purchaseToType(2001);
  connector->purchaseDidComplete();
  tapNode(button);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  stepSeconds(1.0f);
  EXPECT_EQ(standIn::calls(), Calls{u"purchaseToType(2001)"});
}

}  // namespace
}  // namespace tumbleroo::test
