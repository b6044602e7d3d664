#pragma once
// The fixture of the reliability tests: the whole app driven the way a player drives it, with
// real taps through the host on the buttons where they show now, through the main menu and its
// panels, games, the pause scene and the result panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

class StartScene;
class TXMainScene;
class TXPauseScene;

namespace tumbleroo::test {

class SessionTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The main node of the running scene when it is of that kind, else none.
  static StartScene* runningGame();
  static TXMainScene* runningMain();
  static TXPauseScene* runningPause();

  // Runs a new main scene in plain mode (in place of the running scene, if any), the way the
  // pause scene's menu button leaves a game.
  void openPlainMainScene();
  // Runs frames until done() holds, at most `frames` of them; false if it never did.
  bool stepUntil(const std::function<bool()>& done, int frames);
  // A tap, then frames until arrived() holds (a second at most).
  bool tapUntil(eng::Point where, const std::function<bool()>& arrived);

  // From the main menu: the start button, then frames until the game runs.
  bool startGame();
  // The race bar's pause button, then frames until the pause scene runs.
  bool pauseGame();
  // Waits for the pause scene's buttons to slide in, presses the one with the tag, then runs
  // frames until arrived() holds.
  bool pressPauseButton(int tag, const std::function<bool()>& arrived);
  // Main menu, start, pause, resume, pause, retry, pause, menu: back on the plain main menu.
  // An untapped game lasts a little over two seconds, so every stretch of play stays below it.
  void walkThroughThePauseScene();
  // Opens help, friends, shop and more games from the main menu one after the other, a second
  // each, and closes each the way the player would (back button or its bar button again).
  void openAndCloseEveryPanel();
  // Starts a game, swings now and then until it is over, and waits for the result panel.
  void playOneGameToItsResult();

  // The main menu bar's button with the tag, and the back button, where they show now.
  static eng::Node* menuBarButton(int tag);
  static eng::Node* backButton();
};

// The centre of the node's box in design points, where it shows now.
eng::Point centreOf(const eng::Node* node);

// Every node of type T below `root`, depth first in drawing order.
template <class T>
std::vector<T*> nodesBelow(const eng::Node* root) {
  std::vector<T*> found;
  for (const auto& child : root->getChildren()) {
    if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
    for (T* below : nodesBelow<T>(child.get())) found.push_back(below);
  }
  return found;
}

// The strings of every label below `root`.
std::vector<std::string> textsBelow(const eng::Node* root);

}  // namespace tumbleroo::test
