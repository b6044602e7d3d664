/*
 * Steers the Java class txgamekit/TXGameKitConnector from C++ tests and reads back the calls it
 * recorded. Each control builds a short-lived StandInCall, which looks up the class and the static
 * method afresh, makes one call and turns a Java exception into a test failure. Texts cross as
 * UTF-16 units both ways, so no UTF-8 conversion can colour a result. The environment comes from
 * testJNIEnv, so the Java VM has to exist before the first call.
 */
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"

#include <gtest/gtest.h>
#include <jni.h>

#include "tests/TXLibrary/bridge/jni/JavaVmHarness.h"

namespace tumbleroo::test::standIn {
namespace {

// Every JNI call that can throw must be followed by a check (CheckJNI insists).
void expectNoException(JNIEnv* env) {
  EXPECT_FALSE(env->ExceptionCheck()) << "the stand-in threw";
  // Cleared even after a failed check: with an exception still pending, most further JNI calls
  // would be illegal.
  env->ExceptionClear();
}

// A static call of the stand-in; its class reference lives only as long as the call.
class StandInCall {
 public:
  // A failed lookup leaves method_ null, which turns the later call into a no-op, so the test
  // reports a failure instead of crashing inside the VM.
  StandInCall(const char* method, const char* signature) : env_(testJNIEnv()) {
    class_ = env_->FindClass("txgamekit/TXGameKitConnector");
    expectNoException(env_);
    EXPECT_NE(class_, nullptr) << "the stand-in class is not on the class path";
    if (class_ != nullptr) method_ = env_->GetStaticMethodID(class_, method, signature);
    expectNoException(env_);
    EXPECT_NE(method_, nullptr) << method << signature;
  }
  ~StandInCall() {
    if (class_ != nullptr) env_->DeleteLocalRef(class_);
  }
  StandInCall(const StandInCall&) = delete;
  StandInCall& operator=(const StandInCall&) = delete;

  // For a "()V" method the zeroed argument is never read, because the signature tells JNI how many
  // values to take.
  void callVoid(jvalue arg = {}) {
    if (method_ == nullptr) return;
    env_->CallStaticVoidMethodA(class_, method_, &arg);
    expectNoException(env_);
  }
  // The caller owns the returned local reference; the destructor releases only the class.
  jobject callObject() {
    if (method_ == nullptr) return nullptr;
    jobject result = env_->CallStaticObjectMethod(class_, method_);
    expectNoException(env_);
    return result;
  }
  JNIEnv* env() const { return env_; }

 private:
  JNIEnv* env_;
  jclass class_ = nullptr;
  jmethodID method_ = nullptr;
};

void setInt(const char* setter, int value) {
  jvalue arg{};
  arg.i = value;
  StandInCall(setter, "(I)V").callVoid(arg);
}

void setBool(const char* setter, bool value) {
  jvalue arg{};
  arg.z = value ? JNI_TRUE : JNI_FALSE;
  StandInCall(setter, "(Z)V").callVoid(arg);
}

// The explicit length lets a text hold U+0000 as well.
jstring newString(JNIEnv* env, std::u16string_view text) {
  const std::vector<jchar> units(text.begin(), text.end());
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

void setString(const char* setter, const std::optional<std::u16string>& text) {
  StandInCall call(setter, "(Ljava/lang/String;)V");
  jvalue arg{};
  // No text becomes a Java null, which is distinct from an empty string.
  arg.l = text ? newString(call.env(), *text) : nullptr;
  expectNoException(call.env());
  call.callVoid(arg);
  if (arg.l != nullptr) call.env()->DeleteLocalRef(arg.l);
}

}  // namespace

void reset() {
  StandInCall("reset", "()V").callVoid();
}

std::vector<std::u16string> calls() {
  StandInCall call("getCalls", "()[Ljava/lang/String;");
  JNIEnv* env = call.env();
  auto array = static_cast<jobjectArray>(call.callObject());
  std::vector<std::u16string> result;
  if (array == nullptr) return result;
  const jsize count = env->GetArrayLength(array);
  for (jsize i = 0; i < count; ++i) {
    auto element = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    expectNoException(env);
    // The length counts UTF-16 units, so an emoji outside the BMP takes two.
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(element)));
    env->GetStringRegion(element, 0, static_cast<jsize>(units.size()), units.data());
    expectNoException(env);
    result.emplace_back(units.begin(), units.end());
    // Released in each pass, since no return to Java frees the references for this native caller.
    env->DeleteLocalRef(element);
  }
  env->DeleteLocalRef(array);
  return result;
}

void setPersonalHighScore(int points) {
  setInt("setPersonalHighScore", points);
}

void setAllTimeHighScore(int points) {
  setInt("setAllTimeHighScore", points);
}

void setFriendsJson(const std::optional<std::u16string>& json) {
  setString("setFriendsJson", json);
}

void setFacebookLogin(bool login) {
  setBool("setFacebookLogin", login);
}

void setTwitterLogin(bool login) {
  setBool("setTwitterLogin", login);
}

void throwFrom(const std::string& method) {
  // Method names are plain ASCII, so widening byte by byte is exact.
  setString("throwFrom", std::u16string(method.begin(), method.end()));
}

}  // namespace tumbleroo::test::standIn
