#pragma once
// Text across the JNI boundary: the library's UTF-8 on one side, Java's UTF-16 on the other.
// Java's "modified UTF-8" is never used, so emoji and NUL characters cross intact.
#include <jni.h>

#include <optional>
#include <string>

// A new local Java string, or nullptr when it cannot be made (a Java exception may be pending).
jstring newJavaString(JNIEnv* env, const std::string& utf8);
// The string's text; none when its characters cannot be read (a Java exception is then
// pending). The reference itself is left to the caller.
std::optional<std::string> javaStringToUtf8(JNIEnv* env, jstring text);
