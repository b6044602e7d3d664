#pragma once
// A small persistent key-value store in one XML file, "txdatabase.xml" in the writable directory.
// Every read sees what the file holds now (parsed again once it changed) and every write rewrites
// it at once; values are text:
// bool "true"/"false", integer "%d", float and double "%f".
#include <string>
#include <vector>

class TXXMLDatabase {
 public:
  // The store, creating its file when missing; nullptr when the file cannot be created.
  static TXXMLDatabase* sharedUserDefault();
  // Deletes the instance; the file stays.
  static void purgeSharedUserDefault();
  // Tests only: also forgets the file path, so the next use follows a new writable directory.
  static void purgeForTesting();

  // A missing key (nullptr), an absent entry or an unreadable file gives the default.
  bool getBoolForKey(const char* key, bool defaultValue);  // true only for exactly "true"
  int getIntegerForKey(const char* key, int defaultValue);
  float getFloatForKey(const char* key, float defaultValue);
  double getDoubleForKey(const char* key, double defaultValue);
  std::string getStringForKey(const char* key, const std::string& defaultValue);
  // getBoolForKey of every key, from one reading of the file.
  std::vector<bool> getBoolsForKeys(const std::vector<std::string>& keys, bool defaultValue);

  // A missing key (nullptr) makes these do nothing; see txxml::setValueForKey for what is refused.
  void setBoolForKey(const char* key, bool value);
  void setIntegerForKey(const char* key, int value);
  void setFloatForKey(const char* key, float value);
  void setDoubleForKey(const char* key, double value);
  void setStringForKey(const char* key, const std::string& value);

  static const std::string& getXMLFilePath();

 private:
  TXXMLDatabase() = default;
  static void initXMLFilePath();
  static bool isXMLFileExist();
  static bool createXMLFile();

  static TXXMLDatabase* m_spUserDefault;
  static std::string m_sFilePath;
  static bool m_sbIsFilePathInitialized;
};
