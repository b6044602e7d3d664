#include "hosts/standin/StandInNotices.h"

#include "TXLibrary/bridge/TXJavaText.h"

namespace tumbleroo::standin {

namespace {

// True when the last call left no exception; a pending one is cleared, so the next call is legal.
bool succeeded(JNIEnv* env) {
  if (!env->ExceptionCheck()) return true;
  env->ExceptionClear();
  return false;
}

}  // namespace

std::optional<std::string> takeStandInNotice(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK)
    return std::nullopt;
  if (env->PushLocalFrame(4) != JNI_OK) {
    env->ExceptionClear();
    return std::nullopt;
  }
  // A stand-in without notices, or one that throws, simply has none to show.
  std::optional<std::string> notice;
  jclass connector = env->FindClass("txgamekit/TXGameKitConnector");
  if (succeeded(env) && connector) {
    jmethodID take = env->GetStaticMethodID(connector, "takeDesktopNotice", "()Ljava/lang/String;");
    if (succeeded(env) && take) {
      auto text = static_cast<jstring>(env->CallStaticObjectMethod(connector, take));
      if (succeeded(env) && text) {
        notice = javaStringToUtf8(env, text);
        succeeded(env);
      }
    }
  }
  env->PopLocalFrame(nullptr);
  return notice;
}

}  // namespace tumbleroo::standin
