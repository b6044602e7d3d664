/*
 * Keeps the two switches in memory and writes each change through to the settings store, while the
 * counters are read from that store on every call. Friend flags live in a separate XML store. The
 * more-games list is fetched lazily: the first getter call sends a request with this object as its
 * delegate, and http_didReceiveData later fills the array that further getter calls return, so
 * callers have to ask again until it is there.
 */
#include "TXLibrary/storage/TXDBManager.h"

#include "TXLibrary/bridge/TDJson.h"
#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/MoreGamesServer.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

TXDBManager* TXDBManager::m_pInstance = nullptr;

namespace {

constexpr const char* kKeyInitialised = "init_database";
constexpr const char* kKeyMusic = "setting_music";
constexpr const char* kKeyEffects = "setting_fx";
constexpr const char* kKeyFirstPlay = "first_play";
constexpr const char* kKeyGems = "database_gems";
constexpr const char* kKeyCoins = "database_coin";

// Adding and reading use different codes for one counter: an amount added with type 2 is read back
// with type 0, both under kKeyGems. A reading code passed here gives nullptr, so nothing is
// changed.
const char* counterKeyForAdding(int type) {
  if (type == TXDBManager::kTypeGemsAdd) return kKeyGems;
  if (type == TXDBManager::kTypeCoinsAdd) return kKeyCoins;
  return nullptr;
}

const char* counterKeyForReading(int type) {
  if (type == TXDBManager::kTypeGemsRead) return kKeyGems;
  if (type == TXDBManager::kTypeCoinsRead) return kKeyCoins;
  return nullptr;
}

// Friend "7" is kept under "id7". The single and the batch calls both build their keys here, so
// they look up the same entries.
std::string friendKey(const std::string& friendId) {
  return "id" + friendId;
}

eng::SettingsStore* settings() {
  return eng::SettingsStore::shared();
}

}  // namespace

TXDBManager* TXDBManager::shared() {
  if (!m_pInstance) {
    m_pInstance = new TXDBManager;
    m_pInstance->init();
  }
  return m_pInstance;
}

void TXDBManager::purgeForTesting() {
  if (m_pInstance) m_pInstance->release();
  m_pInstance = nullptr;
}

// The switches are loaded before the flag is tested, so on a later launch the early return already
// leaves the stored values in place.
void TXDBManager::init() {
  musicOn = settings()->getBoolForKey(kKeyMusic, false);
  fxOn = settings()->getBoolForKey(kKeyEffects, false);
  if (settings()->getBoolForKey(kKeyInitialised, false)) return;
  // The flag goes last: a kill between these writes must leave it unset, so the next start gives
  // the defaults again instead of promising switches that were never written.
  settings()->setBoolForKey(kKeyMusic, true);
  settings()->setBoolForKey(kKeyEffects, true);
  settings()->setBoolForKey(kKeyInitialised, true);
  musicOn = true;
  fxOn = true;
}

bool TXDBManager::getSettingBoolForType(int type) const {
  if (type == kTypeMusic) return musicOn;
  if (type == kTypeSoundEffects) return fxOn;
  return false;
}

void TXDBManager::setSettingType(int type, bool on) {
  if (type == kTypeMusic) {
    musicOn = on;
    settings()->setBoolForKey(kKeyMusic, on);
  } else if (type == kTypeSoundEffects) {
    fxOn = on;
    settings()->setBoolForKey(kKeyEffects, on);
  }
}

// Nothing clamps the result: subtracting 5 from 3 stores -2. The second argument's type picks the
// overload, so an int 1 passed with type 5 lands here, finds no counter key and does nothing.
void TXDBManager::setSettingType(int type, int amount) {
  const char* key = counterKeyForAdding(type);
  if (!key) return;
  // Wraps like the stored int would rather than overflowing into undefined behaviour.
  const auto sum =
      static_cast<unsigned>(settings()->getIntegerForKey(key, 0)) + static_cast<unsigned>(amount);
  settings()->setIntegerForKey(key, static_cast<int>(sum));
}

int TXDBManager::getSettingIntForType(int type) const {
  const char* key = counterKeyForReading(type);
  return key ? settings()->getIntegerForKey(key, 0) : 0;
}

// The stored flag means "already played", and asking sets it: a second call returns false even in
// the same run, so a caller needing the answer twice must keep it.
bool TXDBManager::isFirstPlay() {
  if (settings()->getBoolForKey(kKeyFirstPlay, false)) return false;
  settings()->setBoolForKey(kKeyFirstPlay, true);
  return true;
}

void TXDBManager::setPlayerID(const std::string& friendId, bool shown) {
  if (TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault()) {
    store->setBoolForKey(friendKey(friendId).c_str(), !shown);
  }
}

// Without a store, or without an entry for the friend, the answer is true; in setPlayerID a
// missing store silently drops the change.
bool TXDBManager::checkPlayerID(const std::string& friendId) const {
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  return !(store && store->getBoolForKey(friendKey(friendId).c_str(), false));
}

std::vector<bool> TXDBManager::checkPlayerIDs(const std::vector<std::string>& friendIds) const {
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  if (!store) return std::vector<bool>(friendIds.size(), true);
  std::vector<std::string> keys;
  keys.reserve(friendIds.size());
  for (const std::string& id : friendIds) keys.push_back(friendKey(id));
  std::vector<bool> shown = store->getBoolsForKeys(keys, false);
  shown.flip();  // stored true means hidden
  return shown;
}

// nullptr means still waiting, an empty array means finished with nothing to list. The request
// flag keeps repeated polling from sending a second request. The array stays owned by the manager.
eng::Array* TXDBManager::getMoregamesDicArray() {
  if (!moreGamesItems && !moreGamesRequested) sendMoreGamesRequest();
  return moreGamesItems.get();
}

void TXDBManager::sendMoreGamesRequest() {
  moreGamesRequested = true;
  moreGamesRequest = eng::Ref<TNHttp>::adopt(new TNHttp);
  HttpLimits limits = TNHttp::defaultLimits();
  limits.maxBodyBytes = kMaxMoreGamesBytes;
  moreGamesRequest->setLimits(limits);
  moreGamesRequest->setDelegate(this);
  moreGamesRequest->setUrl(moreGamesEndpoint().c_str());
  const TNHttpParam form[] = {{"os", "android"}, {nullptr, nullptr}};
  moreGamesRequest->setPostParams(form);
  moreGamesRequest->httpSend();
}

// Storing an empty array rather than leaving nullptr is what ends the callers' wait.
void TXDBManager::moreGamesFailed(const std::string& why) {
  eng::logMessage(eng::LogPriority::Warn, "TXDBManager", why + "; no games are listed until the next launch");
  moreGamesItems = eng::Ref<eng::Array>::adopt(new eng::Array);
}

// Failure is tested first, so whatever body a failed transfer brought is not parsed. A successful
// but empty answer also ends the wait, without a log line.
void TXDBManager::http_didReceiveData(TNHttp* request, TXString* body) {
  if (request && request->hasFailed()) {
    moreGamesFailed("the more-games request failed");
    return;
  }
  if (!body || body->isEmpty()) {
    moreGamesItems = eng::Ref<eng::Array>::adopt(new eng::Array);
    return;
  }
  const eng::Ref<eng::Array> keys = eng::Ref<eng::Array>::adopt(new eng::Array);
  for (const char* key : {"download", "explanation", "os", "image", "title"}) {
    keys->add(eng::Ref<TXString>::adopt(new TXString(key)).get());
  }
  moreGamesItems =
      eng::Ref<eng::Array>::adopt(TDJson::parserFromString_toObjects(body->toChar(), keys.get()));
  // A null parse result would look like "still waiting", and with the request already marked as
  // sent nothing would ever replace it.
  if (!moreGamesItems) moreGamesFailed("the more-games answer is not a JSON list");
}
