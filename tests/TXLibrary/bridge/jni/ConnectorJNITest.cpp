#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnectorJNI.h"
#include "TXLibrary/bridge/TXJavaStaticCall.h"
#include "TXLibrary/bridge/TXJavaVM.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/bridge/jni/WrapperTable.h"

namespace {

namespace standIn = tumbleroo::test::standIn;
using tumbleroo::test::everyWrapper;
using tumbleroo::test::liveLocalReferences;
using tumbleroo::test::testJavaVM;
using tumbleroo::test::testJNIEnv;
using tumbleroo::test::WrapperCall;
using Calls = std::vector<std::u16string>;

class TXConnectorJNITest : public tumbleroo::test::StandInTest {};

TEST_F(TXConnectorJNITest, EveryWrapperCallsItsJavaMethodOnceWithItsArguments) {
  // Comparing with a list of exactly one entry checks the method, its arguments and that it was
  // called once.
  for (const WrapperCall& wrapper : everyWrapper()) {
    SCOPED_TRACE(wrapper.name);
    standIn::reset();
    wrapper.call();
    EXPECT_EQ(standIn::calls(), Calls{wrapper.recorded});
  }
  // No line with the connector's prefix means that no wrapper hit a failed lookup or an exception
  // on the way.
  EXPECT_EQ(log.count("libTXConnector"), 0u) << log.dump();
}

TEST_F(TXConnectorJNITest, GettersReturnWhatJavaAnswers) {
  standIn::setPersonalHighScore(1200);
  standIn::setAllTimeHighScore(98765);
  standIn::setFacebookLogin(true);
  // The two scores differ, and the two login flags are later swapped, so a getter that asked for
  // its neighbour's value would fail.
  EXPECT_EQ(getPersonalHighScoreJNI(), 1200);
  EXPECT_EQ(getAllTimeHighScoreJNI(), 98765);
  EXPECT_TRUE(isFacebookLoginJNI());
  EXPECT_FALSE(isTwitterLoginJNI());
  standIn::setFacebookLogin(false);
  standIn::setTwitterLogin(true);
  EXPECT_FALSE(isFacebookLoginJNI());
  EXPECT_TRUE(isTwitterLoginJNI());
  // A null string from Java gives none, which differs from an empty text.
  EXPECT_EQ(getFriendsJsonJNI(), std::nullopt);
  standIn::setFriendsJson(u"[]");
  EXPECT_EQ(getFriendsJsonJNI(), "[]");
  // Eight getter calls give eight records in the same order, so no answer is remembered from an
  // earlier call.
  EXPECT_EQ(standIn::calls(), (Calls{u"getPersonalHighScore()", u"getAllTimeHighScore()",
                                     u"isFacebookLogin()", u"isTwitterLogin()", u"isFacebookLogin()",
                                     u"isTwitterLogin()", u"getFriendsJson()", u"getFriendsJson()"}));
}

struct Text {
  std::string utf8;
  std::u16string utf16;  // the compiler's own conversion, as the reference
};

// Covers text that JNI's own modified UTF-8 writes differently from standard UTF-8: the NUL and
// characters beyond U+FFFF. The long text repeats a group of 1 + 2 + 1 = 4 UTF-16 units, or 1 + 4
// + 2 = 7 UTF-8 bytes, 2500 times: 10000 units and 17500 bytes. The "%s%n" would show if a text
// were used as a format.
std::vector<Text> textsThatCrossBothWays() {
  Text long10000;
  for (int i = 0; i < 2500; ++i) {
    long10000.utf8 += "a😀é";
    long10000.utf16 += u"a😀é";
  }
  return {
      {"%s%n", u"%s%n"}, {"Tap 🔨 → 🎯!", u"Tap 🔨 → 🎯!"},
      {"", u""},         {std::string("nul\0inside", 10), std::u16string(u"nul\0inside", 10)},
      long10000,
  };
}

TEST_F(TXConnectorJNITest, TextsReachJavaIntact) {
  for (const Text& text : textsThatCrossBothWays()) {
    SCOPED_TRACE(text.utf8.substr(0, 20));
    standIn::reset();
    openURLJNI(text.utf8);
    // The fixed "2", "4" and "5" around the two texts show that every argument keeps its place.
    sendFacebookMassageJNI(text.utf8, "2", text.utf8, "4", "5");
    EXPECT_EQ(standIn::calls(),
              (Calls{u"openURL(" + text.utf16 + u")",
                     u"sendFacebookMassage(" + text.utf16 + u", 2, " + text.utf16 + u", 4, 5)"}));
  }
  standIn::reset();
  // The byte FF never occurs in UTF-8. It becomes one U+FFFD and the text around it survives.
  openURLJNI("bad \xFF byte");
  EXPECT_EQ(standIn::calls(), Calls{u"openURL(bad \uFFFD byte)"});
}

TEST_F(TXConnectorJNITest, TextsFromJavaArriveIntact) {
  for (const Text& text : textsThatCrossBothWays()) {
    SCOPED_TRACE(text.utf8.substr(0, 20));
    standIn::setFriendsJson(text.utf16);
    EXPECT_EQ(getFriendsJsonJNI(), text.utf8);
  }
  // Half a surrogate pair has no UTF-8 form, so it arrives as U+FFFD, the bytes EF BF BD.
  standIn::setFriendsJson(u"lone \xD83D surrogate");
  EXPECT_EQ(getFriendsJsonJNI(), "lone \xEF\xBF\xBD surrogate");
}

struct Throwing {
  const char* method;
  std::function<void()> callAndCheckDefault;
};

TEST_F(TXConnectorJNITest, AJavaExceptionIsLoggedClearedAndGivesTheDefault) {
  const Throwing cases[] = {
      {"getPersonalHighScore", [] { EXPECT_EQ(getPersonalHighScoreJNI(), 0); }},
      {"isFacebookLogin", [] { EXPECT_FALSE(isFacebookLoginJNI()); }},
      {"getFriendsJson", [] { EXPECT_EQ(getFriendsJsonJNI(), std::nullopt); }},
      {"submitHighScore", [] { submitHighScoreJNI(1200); }},
      {"sendTwitterMassage", [] { sendTwitterMassageJNI("tweet 😀"); }},
  };
  for (const Throwing& c : cases) {
    SCOPED_TRACE(c.method);
    standIn::reset();
    standIn::setPersonalHighScore(1200);
    standIn::setFacebookLogin(true);
    standIn::setFriendsJson(u"[]");
    standIn::setAllTimeHighScore(7);
    standIn::throwFrom(c.method);
    log.clear();
    c.callAndCheckDefault();
    // The line must name the method and carry the exception's own text, and appear once only.
    EXPECT_EQ(log.count(std::string("libTXConnector: Java exception in ") + c.method +
                        ": java.lang.IllegalStateException: " + c.method + " was told to throw"),
              1u)
        << log.dump();
    // A pending exception would make most further JNI calls invalid, so it must be gone before the
    // wrapper returns. The call after it proves that Java still answers.
    EXPECT_FALSE(testJNIEnv()->ExceptionCheck());
    EXPECT_EQ(getAllTimeHighScoreJNI(), 7) << "the call after the exception";
  }
}

// Restores the test VM as the connector's VM when it goes out of scope.
struct VmRestorer {
  ~VmRestorer() { setConnectorJavaVM(testJavaVM()); }
};

TEST_F(TXConnectorJNITest, WithoutAVmEveryCallLogsAndGivesTheDefault) {
  standIn::setPersonalHighScore(1200);
  standIn::setTwitterLogin(true);
  standIn::setFriendsJson(u"[]");
  {
    // Created before the VM is cleared, so the end of the block puts the VM back for whatever runs
    // next.
    VmRestorer restorer;
    setConnectorJavaVM(nullptr);
    EXPECT_EQ(getPersonalHighScoreJNI(), 0);
    EXPECT_FALSE(isTwitterLoginJNI());
    EXPECT_EQ(getFriendsJsonJNI(), std::nullopt);
    sendTwitterMassageJNI("tweet");
  }
  // Four wrapper calls give four lines, and the empty record below shows that none of them reached
  // Java.
  EXPECT_EQ(log.count("libTXConnector: Failed to get the environment using GetEnv()"), 4u) << log.dump();
  EXPECT_EQ(standIn::calls(), Calls{});
}

TEST_F(TXConnectorJNITest, AMethodMissingFromTheClassIsLoggedByName) {
  TXJavaStaticCall("noSuchMethod", "()V").callVoid();
  // The method exists but returns an int. The signature is part of the lookup, so asking for a
  // boolean fails like an unknown name and gives false.
  EXPECT_FALSE(TXJavaStaticCall("getPersonalHighScore", "()Z").callBool());  // wrong signature
  EXPECT_TRUE(log.contains("libTXConnector: get method id of noSuchMethod error")) << log.dump();
  EXPECT_TRUE(log.contains("libTXConnector: get method id of getPersonalHighScore error")) << log.dump();
  EXPECT_EQ(standIn::calls(), Calls{});
}

TEST_F(TXConnectorJNITest, LoadHookStoresTheVmAndAsksForJni14) {
  VmRestorer restorer;
  // Cleared first, so that the VM found afterwards can only have been stored by the load hook.
  setConnectorJavaVM(nullptr);
  // 65540 is 0x00010004, JNI version 1.4: 1 * 65536 + 4.
  EXPECT_EQ(JNI_OnLoad(testJavaVM(), nullptr), 65540);
  EXPECT_EQ(connectorJavaVM(), testJavaVM());
  submitHighScoreJNI(5);
  EXPECT_EQ(standIn::calls(), Calls{u"submitHighScore(5)"});
}

// Checks the counter itself: two new references must raise it by 2 and deleting them must bring it
// back. Without this, the test below could pass with a counter that sees nothing.
TEST_F(TXConnectorJNITest, TheLocalReferenceCountSeesEveryLiveReference) {
  JNIEnv* env = testJNIEnv();
  const std::size_t before = liveLocalReferences();
  jstring a = env->NewStringUTF("a");
  jclass b = env->FindClass("java/lang/String");
  EXPECT_EQ(liveLocalReferences(), before + 2);
  env->DeleteLocalRef(a);
  env->DeleteLocalRef(b);
  EXPECT_EQ(liveLocalReferences(), before);
}

struct Repeated {
  std::string name;
  std::function<void()> call;
  const char* throwing = nullptr;  // the Java method told to throw, if any
};

// Local references are normally freed when a native method returns to Java. Here the calls come
// from C++ in a loop, so a reference forgotten by a wrapper stays and raises the count. The two
// throwing cases cover the path through an exception, where a cleanup is easily skipped.
TEST_F(TXConnectorJNITest, TenThousandCallsOfEachWrapperLeaveNoLocalReferenceBehind) {
  std::vector<Repeated> cases;
  for (const WrapperCall& wrapper : everyWrapper()) cases.push_back({wrapper.name, wrapper.call});
  cases.push_back({"getFriendsJsonJNI throwing", [] { getFriendsJsonJNI(); }, "getFriendsJson"});
  cases.push_back(
      {"sendTwitterMassageJNI throwing", [] { sendTwitterMassageJNI("😀"); }, "sendTwitterMassage"});
  for (const Repeated& c : cases) {
    SCOPED_TRACE(c.name);
    standIn::reset();
    // A non-null answer makes getFriendsJson create a string reference that has to be released.
    standIn::setFriendsJson(u"[{\"id\":\"1\",\"name\":\"Ann 😀\"}]");
    if (c.throwing != nullptr) standIn::throwFrom(c.throwing);
    // Taken after the setup, so that only the repeated calls are measured.
    const std::size_t before = liveLocalReferences();
    for (int i = 0; i < 10000; ++i) c.call();
    EXPECT_EQ(liveLocalReferences(), before);
    // A throwing case logs on each of its 10000 calls; the lines are dropped before the next case.
    log.clear();
  }
}

}  // namespace
