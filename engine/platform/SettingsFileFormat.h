#pragma once
// The settings store's file format: a header line, then one "key=value" line per entry, with
// '%', '=' and control bytes of keys and values written as %XX.
#include <cstddef>
#include <map>
#include <string>

namespace eng {

using SettingsMap = std::map<std::string, std::string>;

std::string encodeSettings(const SettingsMap& values);

struct DecodedSettings {
  // False when the text is not a settings file of this format (no header, or another version's):
  // nothing was read, and the file must not be replaced.
  bool recognised = false;
  SettingsMap values;
  // Lines that hold no entry (no '='): skipped; every other line counts.
  std::size_t skippedLines = 0;
};

// Reads every entry that can be read. Hand edits are taken as meant: a byte-order mark, "\r\n"
// line ends, a '%' that starts no %XX escape (kept as it stands). An empty text is an empty store.
DecodedSettings decodeSettings(const std::string& text);

}  // namespace eng
