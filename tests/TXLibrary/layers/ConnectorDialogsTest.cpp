// The connector's own dialogs, against the Java stand-in: the sign-out confirmations, the share
// buttons and the purchase's waiting message.
#include <functional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/bridge/TXJavaVM.h"
#include "TXLibrary/layers/TLAlertSNS.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/scene/Director.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/bridge/jni/JavaVmHarness.h"
#include "tests/TXLibrary/layers/AlertProbe.h"
#include "tests/TXLibrary/layers/UiKitTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using Calls = std::vector<std::u16string>;

// Combines the UI fixture with a fresh connector, so that a dialog can be tapped and the Java
// calls it causes read back.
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

// What one network's sign-out dialog must show, and the Java calls around it: asked is recorded
// when the log in is requested, loggedOut only once the dialog is confirmed.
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

// A log in request while already logged in must put one question to Java and open the
// confirmation, without logging in again. Confirming then adds the log out call.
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
    // The bar keeps its colour and its opacity apart, so the four parts of the tint are compared
    // in two steps.
    EXPECT_EQ(alert.titleBar()->getColor(), (eng::Color3B{c.tint.r, c.tint.g, c.tint.b}));
    EXPECT_EQ(alert.titleBar()->getOpacity(), c.tint.a);
    EXPECT_EQ(alert.button(TLAlert::kConfirmTag)->getString(), "Logout");

    // Captures from here on, so the line looked for can only come from confirming, not from
    // opening the dialog.
    LogCapture log;
    stepSeconds(0.3f);
    tapNode(alert.button(TLAlert::kConfirmTag));
    // The probe holds references to the dialog and its container, so it can still be asked after
    // they have left the scene.
    EXPECT_FALSE(alert.isOpen());
    // There was no reset since the log in request, so its question is still first in the record.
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
    // Emptied while the dialog is open, so the empty record below proves that cancelling itself
    // calls nothing. It also forgets the login answers, which is why each pass sets its own.
    standIn::reset();
    stepSeconds(0.3f);
    tapNode(alert.button(TLAlert::kCancelTag));
    EXPECT_FALSE(alert.isOpen());
    EXPECT_EQ(standIn::calls(), Calls{});
  }
}

// Covers sharing while logged in: Java is asked once and the share dialog opens. The logged-out
// path, which leads to a log in, is in the connector's own tests.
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
    // Closed directly instead of through its Send button, so nothing is sent and the next network
    // starts without this dialog.
    alert.container()->removeFromParentAndCleanup(true);
  }
}

// Nothing is bought and Java is asked nothing; the waiting message swallows every touch for its
// ten seconds and then goes with one line, with or without a Java VM.
TEST_F(ConnectorDialogsTest, APurchaseWaitsTenSecondsWithEveryTouchSwallowedAndAsksJavaNothing) {
  for (const bool withJava : {true, false}) {
    SCOPED_TRACE(withJava ? "with Java" : "without Java");
    LogCapture log;
    if (!withJava) setConnectorJavaVM(nullptr);
    int presses = 0;
    eng::MenuItem* button = addButton({100, 100}, &presses);
    connector->purchaseToType(2003);
    eng::Layer* box = TXNotificationCenter::shared()->getMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(childrenOfType<eng::LabelTTF>(box).at(0)->getString(), "Wating for ...");
    // Stops 0.1 s before the wait ends, where the tap must still be swallowed; the 0.2 s step
    // further down then passes the end by 0.1 s.
    stepSeconds(TXConnector::kPurchaseWaitSeconds - 0.1f);
    tapNode(button);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), box);

    stepSeconds(0.2f);
    // Given back in both passes, as the environment sets the connector's VM just once, before the
    // first test.
    setConnectorJavaVM(testJavaVM());
    EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), nullptr);
    tapNode(button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(log.count("nothing completed the purchase in 10 s"), 1u) << log.dump();
    EXPECT_EQ(log.count("TXConnector"), 1u) << log.dump();
    EXPECT_EQ(standIn::calls(), Calls{});
    // The next pass puts another button at the same spot with a counter of its own, so this one
    // has to leave the scene first.
    button->getParent()->removeFromParentAndCleanup(true);
  }
}

// An early completion must free the touches at once, so the button is tapped without any time
// passing.
TEST_F(ConnectorDialogsTest, ACompletionFromOutsideEndsTheWaitAndItsTimer) {
  LogCapture log;
  int presses = 0;
  eng::MenuItem* button = addButton({100, 100}, &presses);
  connector->purchaseToType(2001);
  connector->purchaseDidComplete();
  tapNode(button);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  // Runs one second past the full wait: a timer left active would log its line by then, and the
  // count of zero shows that it was stopped.
  stepSeconds(TXConnector::kPurchaseWaitSeconds + 1);
  EXPECT_EQ(log.count("TXConnector"), 0u) << log.dump();
  EXPECT_EQ(standIn::calls(), Calls{});
}

}  // namespace
}  // namespace tumbleroo::test
