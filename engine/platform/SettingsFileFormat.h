#pragma once
// The settings store's file format: a header line, then one "key=value" line per entry, with
// '%', '=' and control bytes of keys and values written as %XX.
#include <map>
#include <optional>
#include <string>

namespace eng {

using SettingsMap = std::map<std::string, std::string>;

std::string encodeSettings(const SettingsMap& values);
// None when the text is not a settings file (no header, a line without '=', a bad escape).
std::optional<SettingsMap> decodeSettings(const std::string& text);

}  // namespace eng
