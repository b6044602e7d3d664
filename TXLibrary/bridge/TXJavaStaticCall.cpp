/*
 * Makes one call to a static method of the app's Java connector class and keeps Java errors from
 * the caller. The constructor finds the environment, the class and the method; text(), integer()
 * and boolean() build arguments; a call function then runs the method. The call functions ask
 * usable() first and checkException() afterwards, and those with a result fall back to 0, false or
 * none. Local references stay in class_ and locals_ until the destructor frees them.
 */
#include "TXLibrary/bridge/TXJavaStaticCall.h"

#include "TXLibrary/bridge/TXAndroidLog.h"
#include "TXLibrary/bridge/TXJavaText.h"
#include "TXLibrary/bridge/TXJavaVM.h"

namespace {

constexpr const char* kConnectorClass = "txgamekit/TXGameKitConnector";

// The throwable's toString(), or a placeholder when even that fails. Leaves no exception pending.
std::string describe(JNIEnv* env, jthrowable thrown) {
  std::string description = "(no description)";
  jclass type = env->GetObjectClass(thrown);
  jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
  if (toString != nullptr) {
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (text != nullptr && !env->ExceptionCheck()) {
      if (auto utf8 = javaStringToUtf8(env, text)) description = std::move(*utf8);
    }
    if (text != nullptr) env->DeleteLocalRef(text);
  }
  // Clears whatever the lookup, toString() or the conversion threw, so the caller can go on using
  // JNI.
  env->ExceptionClear();
  env->DeleteLocalRef(type);
  return description;
}

}  // namespace

TXJavaStaticCall::TXJavaStaticCall(const char* method, const char* signature) : name_(method) {
  JavaVM* vm = connectorJavaVM();
  void* env = nullptr;
  // GetEnv succeeds only on a thread already attached to the VM, so on other threads the object
  // ends up without a method.
  if (vm == nullptr || vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
    TXAndroidLog("Failed to get the environment using GetEnv()");
    return;
  }
  if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
    TXAndroidLog("Failed to get the environment using AttachCurrentThread()");
    return;
  }
  env_ = static_cast<JNIEnv*>(env);
  // A failed lookup leaves a Java error pending; clear it so the next JNI call is legal.
  class_ = env_->FindClass(kConnectorClass);
  if (class_ == nullptr) {
    env_->ExceptionClear();
    TXAndroidLog("Failed to find class of txgamekit/TXGameKitConnector");
    return;
  }
  method_ = env_->GetStaticMethodID(class_, method, signature);
  if (method_ == nullptr) {
    env_->ExceptionClear();
    TXAndroidLog(std::string("get method id of ") + method + " error");
  }
}

TXJavaStaticCall::~TXJavaStaticCall() {
  // Freed by hand because a native thread that does not return to Java would otherwise keep them
  // and could fill the local reference table.
  for (jobject local : locals_) env_->DeleteLocalRef(local);
  if (class_ != nullptr) env_->DeleteLocalRef(class_);
}

jvalue TXJavaStaticCall::text(const std::string& utf8) {
  jvalue value{};
  if (!usable()) return value;
  jstring string = newJavaString(env_, utf8);
  if (string == nullptr) {
    // A true result means no exception was pending, so nothing has been logged yet; otherwise
    // checkException has already written the reason.
    if (checkException()) TXAndroidLog(std::string("Failed to make a Java string for ") + name_);
    failed_ = true;
    return value;
  }
  locals_.push_back(string);
  value.l = string;
  return value;
}

jvalue TXJavaStaticCall::integer(jint number) {
  jvalue value{};
  value.i = number;
  return value;
}

jvalue TXJavaStaticCall::boolean(bool flag) {
  jvalue value{};
  value.z = flag ? JNI_TRUE : JNI_FALSE;
  return value;
}

void TXJavaStaticCall::callVoid(std::initializer_list<jvalue> args) {
  if (!usable()) return;
  // JNI does not check the arguments, so they must match the signature in number, order and type.
  env_->CallStaticVoidMethodA(class_, method_, args.begin());
  checkException();
}

int TXJavaStaticCall::callInt() {
  if (!usable()) return 0;
  const jint result = env_->CallStaticIntMethodA(class_, method_, nullptr);
  // After an exception the returned number means nothing, hence the check before it is used.
  return checkException() ? result : 0;
}

bool TXJavaStaticCall::callBool() {
  if (!usable()) return false;
  const jboolean result = env_->CallStaticBooleanMethodA(class_, method_, nullptr);
  return checkException() && result == JNI_TRUE;
}

std::optional<std::string> TXJavaStaticCall::callText() {
  if (!usable()) return std::nullopt;
  auto result = static_cast<jstring>(env_->CallStaticObjectMethodA(class_, method_, nullptr));
  // A null without an exception is a proper answer from Java, given back as none.
  if (!checkException() || result == nullptr) return std::nullopt;
  locals_.push_back(result);
  std::optional<std::string> text = javaStringToUtf8(env_, result);
  if (!text) checkException();
  return text;
}

bool TXJavaStaticCall::checkException() {
  if (!env_->ExceptionCheck()) return true;
  jthrowable thrown = env_->ExceptionOccurred();
  // The throwable is fetched first and the exception cleared next, because describe() makes JNI
  // calls that are not allowed while one is pending.
  env_->ExceptionClear();
  TXAndroidLog(std::string("Java exception in ") + name_ + ": " + describe(env_, thrown));
  env_->DeleteLocalRef(thrown);
  failed_ = true;
  return false;
}
