/*
 * Gives typed access to the key-value file by turning each value into text and back; parsing,
 * caching and saving are left to the txxml functions. The instance holds no data: path, flag and
 * instance pointer are static, and the path is empty until sharedUserDefault() has run once, so
 * callers must come in through it. Integer, bool, float and double setters all end in
 * setStringForKey, while each getter does its own lookup and conversion.
 */
#include "TXLibrary/storage/TXXMLDatabase.h"

#include <climits>
#include <cstdlib>

#include "TXLibrary/storage/XmlStoreFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextFormat.h"

TXXMLDatabase* TXXMLDatabase::m_spUserDefault = nullptr;
std::string TXXMLDatabase::m_sFilePath;
bool TXXMLDatabase::m_sbIsFilePathInitialized = false;

namespace {

constexpr const char* kFileName = "txdatabase.xml";

// atoi's reading (leading blanks, sign, digits; no digits reads 0), clamped instead of undefined
// when the number does not fit.
int leadingInteger(const std::string& text) {
  // strtol stops at the first character that is not part of the number, so "12abc" gives 12, and
  // "3000000000" ends up as INT_MAX, 2147483647, whatever the width of long.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

TXXMLDatabase* TXXMLDatabase::sharedUserDefault() {
  // Has to come first: the existence checks and the creation below all work on m_sFilePath.
  initXMLFilePath();
  // A file that is there but cannot be read is never replaced by an empty store: the reads tell
  // why, give defaults and the writes leave it alone.
  if (!isXMLFileExist() && !txxml::isPresent(m_sFilePath) && !createXMLFile()) {
    eng::logMessage(eng::LogPriority::Error, "TXXMLDatabase", "cannot create " + m_sFilePath);
    return nullptr;
  }
  if (!m_spUserDefault) m_spUserDefault = new TXXMLDatabase;
  return m_spUserDefault;
}

// Pointers handed out earlier dangle after this; the next sharedUserDefault() makes a new instance
// on the same path.
void TXXMLDatabase::purgeSharedUserDefault() {
  delete m_spUserDefault;
  m_spUserDefault = nullptr;
}

void TXXMLDatabase::purgeForTesting() {
  purgeSharedUserDefault();
  m_sFilePath.clear();
  m_sbIsFilePathInitialized = false;
}

const std::string& TXXMLDatabase::getXMLFilePath() {
  return m_sFilePath;
}

void TXXMLDatabase::initXMLFilePath() {
  if (m_sbIsFilePathInitialized) return;
  // The name is appended without a separator, so the writable path must already end in one.
  m_sFilePath = eng::FileUtils::shared()->getWritablePath() + kFileName;
  m_sbIsFilePathInitialized = true;
  eng::FileUtils::removeLeftoverTemporaries(m_sFilePath);
}

bool TXXMLDatabase::isXMLFileExist() {
  return eng::FileUtils::canOpenForReading(m_sFilePath);
}

bool TXXMLDatabase::createXMLFile() {
  return txxml::createStoreFile(m_sFilePath);
}

bool TXXMLDatabase::getBoolForKey(const char* key, bool defaultValue) {
  const auto value = txxml::getValueForKey(m_sFilePath, key);
  return value ? *value == "true" : defaultValue;
}

int TXXMLDatabase::getIntegerForKey(const char* key, int defaultValue) {
  const auto value = txxml::getValueForKey(m_sFilePath, key);
  // The default stands in only for a missing value: an entry holding "" or "abc" reads as 0.
  return value ? leadingInteger(*value) : defaultValue;
}

float TXXMLDatabase::getFloatForKey(const char* key, float defaultValue) {
  const auto value = txxml::getValueForKey(m_sFilePath, key);
  return value ? static_cast<float>(std::strtod(value->c_str(), nullptr)) : defaultValue;
}

double TXXMLDatabase::getDoubleForKey(const char* key, double defaultValue) {
  const auto value = txxml::getValueForKey(m_sFilePath, key);
  return value ? std::strtod(value->c_str(), nullptr) : defaultValue;
}

std::string TXXMLDatabase::getStringForKey(const char* key, const std::string& defaultValue) {
  return txxml::getValueForKey(m_sFilePath, key).value_or(defaultValue);
}

// The result has one flag per key in the order of keys, because getValuesForKeys keeps an empty
// slot for a key that is invalid or not found.
std::vector<bool> TXXMLDatabase::getBoolsForKeys(const std::vector<std::string>& keys, bool defaultValue) {
  std::vector<bool> bools;
  bools.reserve(keys.size());
  for (const auto& value : txxml::getValuesForKeys(m_sFilePath, keys)) {
    bools.push_back(value ? *value == "true" : defaultValue);
  }
  return bools;
}

void TXXMLDatabase::setBoolForKey(const char* key, bool value) {
  setStringForKey(key, value ? "true" : "false");
}

void TXXMLDatabase::setIntegerForKey(const char* key, int value) {
  setStringForKey(key, std::to_string(value));
}

void TXXMLDatabase::setFloatForKey(const char* key, float value) {
  setDoubleForKey(key, value);
}

// "%f" keeps six decimals, so 0.1234567 is stored as "0.123457" and 0.0000001 reads back as 0.
void TXXMLDatabase::setDoubleForKey(const char* key, double value) {
  setStringForKey(key, eng::formatText("%f", value));
}

void TXXMLDatabase::setStringForKey(const char* key, const std::string& value) {
  txxml::setValueForKey(m_sFilePath, key, value);
}
