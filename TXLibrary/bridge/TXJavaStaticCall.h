#pragma once
// One call of a static method of the app's connector class "txgamekit/TXGameKitConnector",
// from the method lookup to the release of everything the call made. Nothing is cached: the
// environment, the class and the method are looked up again for every call.
#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class TXJavaStaticCall {
 public:
  // Looks the method up; every failing step is logged and leaves the call unusable, so the
  // call functions below return their default without calling Java.
  TXJavaStaticCall(const char* method, const char* signature);
  // Releases the class and every Java string made for the call.
  ~TXJavaStaticCall();
  TXJavaStaticCall(const TXJavaStaticCall&) = delete;
  TXJavaStaticCall& operator=(const TXJavaStaticCall&) = delete;

  // Argument builders. A string that cannot be made leaves the call unusable.
  jvalue text(const std::string& utf8);
  static jvalue integer(jint value);
  static jvalue boolean(bool value);

  // Each runs the method once. A Java exception is logged and cleared, and the call then
  // counts as failed: nothing, 0, false or none.
  void callVoid(std::initializer_list<jvalue> args = {});
  int callInt();
  bool callBool();
  // None for a null result as well as for a failure.
  std::optional<std::string> callText();

 private:
  bool usable() const { return method_ != nullptr && !failed_; }
  // True when no exception is pending; otherwise logs it, clears it and marks the call failed.
  bool checkException();

  const char* name_;
  JNIEnv* env_ = nullptr;
  jclass class_ = nullptr;
  jmethodID method_ = nullptr;
  bool failed_ = false;
  std::vector<jobject> locals_;
};
