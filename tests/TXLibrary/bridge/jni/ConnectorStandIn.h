#pragma once
// The Java stand-in's controls, reached with plain JNI from the test (never through the code
// under test). Texts cross as UTF-16 so they can be checked against the compiler's own u"".
#include <optional>
#include <string>
#include <vector>

#include "tests/TXLibrary/bridge/jni/JavaVmHarness.h"

namespace tumbleroo::test::standIn {

// Forgets the recorded calls and the answers, stops all throwing.
void reset();
// The calls so far, oldest first, each like u"submitHighScore(1200)".
std::vector<std::u16string> calls();
void setPersonalHighScore(int points);
void setAllTimeHighScore(int points);
// none makes getFriendsJson answer null.
void setFriendsJson(const std::optional<std::u16string>& json);
void setFacebookLogin(bool login);
void setTwitterLogin(bool login);
// Makes the named Java method throw after recording its call.
void throwFrom(const std::string& method);

}  // namespace tumbleroo::test::standIn

namespace tumbleroo::test {

// A JVM test that starts with a stand-in that has recorded nothing and answers defaults.
class StandInTest : public JavaVmTest {
 protected:
  void SetUp() override {
    JavaVmTest::SetUp();
    standIn::reset();
  }
};

}  // namespace tumbleroo::test
