/*
 * Keeps the settings as text in a map that is read from the file on first access. Getters reach
 * the map through find and setters directly, and both call loadIfNeeded first. A setter then
 * writes the whole map back, not just its own entry. Types exist only in the getters and setters:
 * text that does not parse gives the caller's default and stays stored. Once keepFile has run,
 * save writes nothing, so changes live in the map alone.
 */
#include "engine/platform/SettingsStore.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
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

std::string SettingsStore::getFilePath() const {
  return FileUtils::shared()->getWritablePath() + kFileName;
}

void SettingsStore::purge() {
  loaded_ = false;
  fileKept_ = false;
  loadedPath_.clear();
  values_.clear();
}

void SettingsStore::loadIfNeeded() {
  std::string path = getFilePath();
  // The path is worked out again at each access, so a new writable directory drops the old map and
  // loads the file there.
  if (loaded_ && path == loadedPath_) return;
  purge();
  // Set before the file is read, so a failed load counts too and is not tried and logged again at
  // every access.
  loaded_ = true;
  loadedPath_ = std::move(path);
  FileUtils::removeLeftoverTemporaries(loadedPath_);

  std::error_code error;
  // Does not follow links, so a link whose target is gone is not taken for a missing file.
  const auto status = std::filesystem::symlink_status(loadedPath_, error);
  // Tested before error, because a missing file may set error as well.
  if (status.type() == std::filesystem::file_type::not_found) return;  // a fresh install
  std::string text;
  std::string reason;
  if (error || !FileUtils::readFile(loadedPath_, text, SIZE_MAX, &reason)) {
    keepFile("cannot read the settings file " + loadedPath_ + " (" + (error ? error.message() : reason) +
             ")");
    return;
  }
  DecodedSettings decoded = decodeSettings(text);
  if (!decoded.recognised) {
    keepFile("the settings file " + loadedPath_ + " is not in a form this version reads");
    return;
  }
  if (decoded.skippedLines > 0) {
    logMessage(LogPriority::Warn, kEngineLogTag,
               "the settings file " + loadedPath_ + " has " + std::to_string(decoded.skippedLines) +
                   " line(s) without a setting; they are skipped and go at the next change");
  }
  values_ = std::move(decoded.values);
}

void SettingsStore::keepFile(const std::string& why) {
  fileKept_ = true;
  logMessage(LogPriority::Error, kEngineLogTag,
             why + "; it is left as it is, defaults apply and changes last until the app ends");
}

bool SettingsStore::save() {
  // Needs loadIfNeeded to have run: it writes to the path the map was loaded for.
  return !fileKept_ && FileUtils::writeFileAtomically(loadedPath_, encodeSettings(values_));
}

const std::string* SettingsStore::find(const std::string& key) {
  loadIfNeeded();
  const auto it = values_.find(key);
  // The pointer leads into values_, so it holds only until the map is purged or reloaded.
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
  // Without stop == end, "12abc" would read as 12. A leading space or '+' and a number too big for
  // int fail as well and give the default.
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
