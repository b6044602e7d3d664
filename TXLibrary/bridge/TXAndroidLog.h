#pragma once
// The platform bridge's diagnostics: debug lines under the tag the app's log filter expects.
#include <string>

inline constexpr const char* kTXConnectorLogTag = "libTXConnector";

// Writes the text as it is (never used as a format) at debug priority under kTXConnectorLogTag.
void TXAndroidLog(const std::string& text);
