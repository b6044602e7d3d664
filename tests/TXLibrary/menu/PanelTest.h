#pragma once
// The fixture of the panel tests: a running scene, the platform's answers as the test sets
// them (fresh connector, database and store before and after), the captured log, and helpers
// to find what a panel built and to touch it.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "tests/TXLibrary/layers/UiKitTest.h"  // childrenOfType
#include "tests/TXLibrary/menu/MenuStageTest.h"
#include "tests/game/FakePlatform.h"
#include "tests/support/LogCapture.h"

namespace eng {
class LabelTTF;
}

namespace tumbleroo::test {

// Every key of a friend record as the Java side hands it over.
struct FriendRecord {
  FriendRecord(std::string id_, std::string name_, std::string highScore_)
      : id(std::move(id_)), name(std::move(name_)), highScore(std::move(highScore_)) {}
  std::string id;
  std::string name;
  std::string highScore;
  std::string rank = "1";
  std::string online = "0";
  std::string lastPlayedGame;
};

// The friends list as JSON text (control bytes in texts escaped as \u00XX).
std::string friendsJson(const std::vector<FriendRecord>& friends);

// The fields of a more-games item that the panel reads.
struct GameItem {
  std::string title;
  std::string explanation;
  std::string image;
  std::string download;
};

// The more-games server's answer as JSON text.
std::string moreGamesJson(const std::vector<GameItem>& items);

class PanelTest : public MenuStageTest {
 protected:
  // Steps seconds of scheduler time, rounded to whole 1/60 s frames.
  void stepSeconds(float seconds);
  // Taps the centre of the node's box and runs one frame.
  void tapNode(const eng::Node* node);
  // The centre of the node's box in design points.
  static eng::Point centreOf(const eng::Node* node);
  // The more-games server's answer (JSON text) as if the one request had completed.
  static void answerMoreGames(const std::string& json);
  // Makes "<test dir>/writable/" the writable directory and puts real pictures where a name
  // that escapes it would lead: "<test dir>/x<suffix>" ("../x"), "writable/a/b<suffix>"
  // ("a/b") and "writable/x" ("x\0y", cut at the NUL); and "writable/good<suffix>".
  // Returns the writable directory.
  std::string preparePictureTraps(const std::string& suffix);
  // The children of `parent` with the tag, in drawing order.
  static std::vector<eng::Node*> childrenTagged(const eng::Node* parent, int tag);

  FakePlatform platform;
  LogCapture log;
};

// The nodes of type T under `root` (not `root` itself), depth first in drawing order.
template <class T>
std::vector<T*> descendantsOfType(const eng::Node* root) {
  std::vector<T*> found;
  for (const auto& child : root->getChildren()) {
    if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
    for (T* deeper : descendantsOfType<T>(child.get())) found.push_back(deeper);
  }
  return found;
}

// The first direct child of type T, or none.
template <class T>
T* childOfType(const eng::Node* parent) {
  const std::vector<T*> found = childrenOfType<T>(parent);
  return found.empty() ? nullptr : found.front();
}

// The TTF label directly under `parent` whose text starts with `prefix`, or none.
eng::LabelTTF* labelStartingWith(const eng::Node* parent, const std::string& prefix);

}  // namespace tumbleroo::test
