#pragma once
// The notices the connector's Java stand-in queues in its desktop mode (what a phone would have
// opened), for a host to show in its window. The host asks; the stand-in never calls native code.
#include <jni.h>

#include <optional>
#include <string>

namespace tumbleroo::standin {

// The oldest notice not yet taken (UTF-8), or none: none waiting, or the call failed (cleared).
std::optional<std::string> takeStandInNotice(JavaVM* vm);

}  // namespace tumbleroo::standin
