/*
 * Hands text to the engine's log at one fixed priority and tag.
 */
#include "TXLibrary/bridge/TXAndroidLog.h"

#include "engine/platform/Log.h"

void TXAndroidLog(const std::string& text) {
  eng::logMessage(eng::LogPriority::Debug, kTXConnectorLogTag, text);
}
