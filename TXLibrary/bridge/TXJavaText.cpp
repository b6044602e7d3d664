#include "TXLibrary/bridge/TXJavaText.h"

#include <limits>
#include <vector>

#include "TXLibrary/bridge/TUUtf16.h"

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
  const std::u16string utf16 = TUUtf16::fromUtf8(utf8);
  // A Java string holds at most 2^31 - 1 characters.
  if (utf16.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return nullptr;
  // jchar and char16_t are distinct types of the same width; copy rather than alias.
  const std::vector<jchar> units(utf16.begin(), utf16.end());
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> javaStringToUtf8(JNIEnv* env, jstring text) {
  const jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (chars == nullptr) return std::nullopt;
  const std::u16string utf16(chars, chars + length);
  env->ReleaseStringChars(text, chars);
  return TUUtf16::toUtf8(utf16);
}
