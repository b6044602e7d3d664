#pragma once
// The fixture of the main scene's and the result panel's tests: fresh settings, audio manager and
// connector, the Java stand-in (in a real JVM) recording what the scene asks of the platform,
// and helpers that drive the scene through real frames and taps.
#include <string>
#include <vector>

#include "TXLibrary/menu/TXMainScene.h"
#include "engine/base/Containers.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class MainSceneTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a new main scene of the mode in place of any running one (one frame) and returns its
  // main node.
  TXMainScene* openMainScene(int mode, eng::Dictionary* result = nullptr);
  // A result dictionary as the game scene writes it.
  static eng::Dictionary* resultOf(const std::string& score, const std::string& personal,
                                   const std::string& allTime = "0");
  // The main node of the running scene, or none.
  static TXMainScene* runningMain();
  // True when the running scene holds a game.
  static bool gameIsRunning();

  // Taps a point (design points) and runs that frame.
  void tapAt(eng::Point design);
  // Taps the centre of the node's box where it shows now, and runs that frame.
  void tapNode(const eng::Node* node);
  // Runs whole frames for this many seconds of scheduler time (rounded to a frame).
  void stepSeconds(float seconds);

  // The calls the Java stand-in recorded since the last clear, as ASCII text, that start with
  // `prefix` (all of them for an empty prefix).
  std::vector<std::string> platformCalls(const std::string& prefix = {}) const;
  // Later platformCalls see only what comes after this; the stand-in keeps its answers.
  void clearPlatformCalls();

  // Menu bar buttons where they rest in the home layout (bar at y 40).
  static constexpr eng::Point kSettingsButton{25, 85};
  static constexpr eng::Point kStartButton{97, 75};
  static constexpr eng::Point kHelpButton{197, 75};
  static constexpr eng::Point kFriendsButton{305, 75};
  static constexpr eng::Point kShopButton{387, 75};
  static constexpr eng::Point kMoreGamesButton{447, 75};

 private:
  std::size_t callsSeen_ = 0;
};

// The centre of the node's box in design points.
eng::Point centreOf(const eng::Node* node);

// Every node of type T below `root` (depth first, in drawing order).
template <class T>
std::vector<T*> nodesOfType(const eng::Node* root) {
  std::vector<T*> found;
  for (const auto& child : root->getChildren()) {
    if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
    for (T* below : nodesOfType<T>(child.get())) found.push_back(below);
  }
  return found;
}

}  // namespace tumbleroo::test
