#pragma once
// The engine's key-value settings store (bool and integer), persisted in the writable directory.
#include <map>
#include <string>

namespace eng {

class SettingsStore {
 public:
  static SettingsStore* shared();

  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  void setBoolForKey(const std::string& key, bool value);
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  void setIntegerForKey(const std::string& key, int value);
  // Every set is written at once (temporary file and rename). The file lives in the writable
  // directory; when that directory changes, the next access reads the file found there.
  std::string getFilePath() const;
  // Forgets the in-memory copy so the next access reads the file again (tests, new writable dir).
  void purge();

 private:
  // A missing file reads as empty. One that cannot be read, or is no settings file of this
  // version, logs a line, reads as empty and is never replaced (sets last until the app ends);
  // lines of a settings file that hold no entry are skipped. Leftovers of interrupted writes go.
  void loadIfNeeded();
  void keepFile(const std::string& why);
  bool save();
  const std::string* find(const std::string& key);
  bool loaded_ = false;
  bool fileKept_ = false;  // the file found could not be read: it must not be replaced
  std::string loadedPath_;
  std::map<std::string, std::string> values_;
};

}  // namespace eng
