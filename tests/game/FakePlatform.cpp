/*
 * Clears the connector and stores shared by all tests, then hands the connector a test's own
 * answers. The install follows the reset, so the reset cannot undo it; on the way out the
 * connector drops its pointer before this object is gone.
 */
#include "tests/game/FakePlatform.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"

namespace tumbleroo::test {
namespace {

void freshServices() {
  TXConnector::resetForTesting();
  TXDBManager::purgeForTesting();
  TXXMLDatabase::purgeForTesting();
}

// Escapes quotes and backslashes only: a"b becomes "a\"b".
std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

FakePlatform::FakePlatform() {
  freshServices();
  TXConnector::setPlatformAnswers(this);
}

FakePlatform::~FakePlatform() {
  TXConnector::setPlatformAnswers(nullptr);
  freshServices();
}

void FakePlatform::setFriends(const std::vector<FakeFriend>& list) {
  std::string json = "[";
  for (const FakeFriend& f : list) {
    // A size of 1 is the bare bracket, so the first object gets no comma.
    if (json.size() > 1) json += ",";
    json += "{\"id\":" + jsonString(f.id) + ",\"name\":" + jsonString(f.name) +
            ",\"highScore\":" + jsonString(f.highScore);
    if (!f.rank.empty()) json += ",\"rank\":" + jsonString(f.rank);
    if (f.online) json += ",\"online\":\"1\"";
    json += "}";
  }
  // An empty list gives "[]", an answer all the same, unlike the unset value before the first
  // call.
  friends = json + "]";
}

}  // namespace tumbleroo::test
