/*
 * Supplies the panel tests with JSON answers, picture files, taps and lookups. The two JSON
 * writers turn plain records into the text a panel would receive, and answerMoreGames hands such
 * text straight to the database's receive method, so no network is involved. The lookups return
 * borrowed pointers into the scene tree, good only while those nodes stay in it.
 */
#include "tests/TXLibrary/menu/PanelTest.h"

#include <cmath>
#include <filesystem>

#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/graphics/PngTestFiles.h"

namespace tumbleroo::test {
namespace {

std::string jsonText(const std::string& text) {
  constexpr const char* kHex = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      quoted += "\\u00";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

std::string friendsJson(const std::vector<FriendRecord>& friends) {
  std::string json = "[";
  for (const FriendRecord& f : friends) {
    // A length above 1 means a record already follows the bracket, so the first one gets no comma
    // and an empty list gives "[]".
    if (json.size() > 1) json += ",";
    json += "{\"id\":" + jsonText(f.id) + ",\"name\":" + jsonText(f.name) +
            ",\"online\":" + jsonText(f.online) + ",\"highScore\":" + jsonText(f.highScore) +
            ",\"rank\":" + jsonText(f.rank) + ",\"lastPlayedGame\":" + jsonText(f.lastPlayedGame) + "}";
  }
  return json + "]";
}

std::string moreGamesJson(const std::vector<GameItem>& items) {
  std::string json = "[";
  for (const GameItem& item : items) {
    if (json.size() > 1) json += ",";
    json += "{\"download\":" + jsonText(item.download) + ",\"explanation\":" + jsonText(item.explanation) +
            ",\"os\":\"android\",\"image\":" + jsonText(item.image) + ",\"title\":" + jsonText(item.title) +
            "}";
  }
  return json + "]";
}

void PanelTest::stepSeconds(float seconds) {
  step(static_cast<int>(std::lround(seconds * 60)));
}

void PanelTest::tapNode(const eng::Node* node) {
  host.tap(centreOf(node));
  step(1);
}

eng::Point PanelTest::centreOf(const eng::Node* node) {
  const eng::Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void PanelTest::answerMoreGames(const std::string& json) {
  // The Ref takes over the reference made by new and releases it when this method returns.
  const auto body = eng::Ref<TXString>::adopt(new TXString(json));
  TXDBManager::shared()->http_didReceiveData(nullptr, body.get());
}

std::string PanelTest::preparePictureTraps(const std::string& suffix) {
  const std::string writable = dataDir() + "writable/";
  // Creating "a" also creates the writable directory above it.
  std::filesystem::create_directories(writable + "a");
  eng::FileUtils::shared()->setWritablePath(writable);
  // The bare "x" has no suffix because a name such as "x\0y.jpg", cut at its NUL, loses the suffix
  // too.
  for (const std::string& path :
       {dataDir() + "x" + suffix, writable + "a/b" + suffix, writable + "x", writable + "good" + suffix}) {
    // The files are real pictures, so a name that reached one of them would show up as a loaded
    // sprite instead of failing unseen.
    writePng(path, 8, 8, coordinatePixels(8, 8));
  }
  return writable;
}

std::vector<eng::Node*> PanelTest::childrenTagged(const eng::Node* parent, int tag) {
  std::vector<eng::Node*> tagged;
  for (const auto& child : parent->getChildren()) {
    if (child->getTag() == tag) tagged.push_back(child.get());
  }
  return tagged;
}

eng::LabelTTF* labelStartingWith(const eng::Node* parent, const std::string& prefix) {
  for (const auto& child : parent->getChildren()) {
    auto* label = dynamic_cast<eng::LabelTTF*>(child.get());
    // Searching backwards from position 0 can match only at the very start of the text. The first
    // matching child wins, and an empty prefix matches the first label.
    if (label != nullptr && label->getString().rfind(prefix, 0) == 0) return label;
  }
  return nullptr;
}

}  // namespace tumbleroo::test
