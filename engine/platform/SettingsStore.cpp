/*
 * Keeps settings as strings in a map that mirrors one file. Getters and setters both go through
 * loadIfNeeded, which reads the file on first use and again when the writable path has changed.
 * Setters then change the map and rewrite the whole file, while getters parse the stored string
 * and fall back to the caller's default.
 */
#include "engine/platform/SettingsStore.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsFileFormat.h"

namespace eng {
namespace {

constexpr const char* kFileName = "settings.txt";

void logBadValue(const std::string& key, const std::string& value, const char* type) {
  logMessage(LogPriority::Warn, kEngineLogTag,
             "setting \"" + key + "\" holds \"" + value + "\", not " + type + "; using the default");
}

}  // namespace

SettingsStore* SettingsStore::shared() {
  static SettingsStore instance;
  return &instance;
}

std::string SettingsStore::getFilePath() const { return FileUtils::shared()->getWritablePath() + kFileName; }

void SettingsStore::purge() {
  loaded_ = false;
  loadedPath_.clear();
  values_.clear();
}

void SettingsStore::loadIfNeeded() {
  std::string path = getFilePath();
  if (loaded_ && path == loadedPath_) return;
  purge();
  // Set before reading, so a missing or damaged file is not read and logged again on each access;
  // only purge or a new path triggers another attempt.
  loaded_ = true;
  loadedPath_ = std::move(path);

  std::error_code error;
  if (!std::filesystem::exists(loadedPath_, error)) return;  // a fresh install
  std::string text;
  if (!FileUtils::readFile(loadedPath_, text)) {
    logMessage(LogPriority::Error, kEngineLogTag, "cannot read the settings file " + loadedPath_ + "; using defaults");
    return;
  }
  std::optional<SettingsMap> values = decodeSettings(text);
  if (!values) {
    logMessage(LogPriority::Error, kEngineLogTag,
               "the settings file " + loadedPath_ + " is damaged; using defaults until the next change");
    return;
  }
  values_ = std::move(*values);
}

// Writes to the path of the last load, so loadIfNeeded must run first; otherwise the path is empty
// and the map may lack the file's other entries.
bool SettingsStore::save() { return FileUtils::writeFileAtomically(loadedPath_, encodeSettings(values_)); }

// The pointer refers into the map, so use it before anything reloads or purges the store.
const std::string* SettingsStore::find(const std::string& key) {
  loadIfNeeded();
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
  const std::string* value = find(key);
  if (!value) return defaultValue;
  if (*value == "true") return true;
  if (*value == "false") return false;
  logBadValue(key, *value, "a bool");
  return defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
  loadIfNeeded();
  values_[key] = value ? "true" : "false";
  save();
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
  const std::string* value = find(key);
  if (!value) return defaultValue;
  int parsed = 0;
  const char* end = value->data() + value->size();
  const auto [stop, error] = std::from_chars(value->data(), end, parsed);
  // The number must fill the whole string: "12px" stops at 'p' and gives the default, as do an
  // empty string, a leading '+' and a value too large for int.
  if (error == std::errc() && stop == end) return parsed;
  logBadValue(key, *value, "an integer");
  return defaultValue;
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
  loadIfNeeded();
  values_[key] = std::to_string(value);
  save();
}

}  // namespace eng
