#pragma once
// The fixture of the golden-picture tests: the main scene's fixture (fresh services, the Java
// stand-in in a real JVM, taps through real frames) on the built asset pack, the platform's
// answers (bests 180 and 2400, three friends), and a renderer of one SDL driver that takes the
// picture of the running scene at the design size, which keeps the goldens small.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "hosts/headless/Bot.h"
#include "hosts/render/DrawListRenderer.h"
#include "hosts/render/OffscreenRenderer.h"
#include "hosts/render/PngFile.h"
#include "tests/TXLibrary/menu/MainSceneTest.h"
#include "tests/game/FakePlatform.h"
#include "tests/support/LogCapture.h"

class StartScene;

namespace tumbleroo::test {

class GoldenScreenTest : public MainSceneTest {
 protected:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 320;

  void SetUp() override;
  void TearDown() override;

  // The render driver; the tests that run on every driver take it from their parameter.
  virtual std::string driver() const { return "software"; }

  // What the running scene shows now, as the golden <driver>/<name>.png should show it.
  ::testing::AssertionResult looksLike(const std::string& name);
  // Every text the running scene shows now reads at a contrast of at least 3 : 1 against what
  // lies behind it (TextContrast.h), but those named in `lower`, each with its own floor.
  ::testing::AssertionResult textsReadable(const std::map<std::string, double>& lower = {});
  // The friends rows' "Loser" is blue (70, 70, 255), and the friends layout lays a grey veil
  // (100, 100, 100 at 100 of 255) over the whole menu, on top of the background's own pulsing
  // one: even over black the veils leave that blue 2.2 to 2.5 : 1, so it has a floor of its own.
  static inline const std::map<std::string, double> kFriendsRowFloors{{"Loser", 1.9}};

  // A plain main scene in its home layout, the bar and the background slid in.
  TXMainScene* openHome();
  // The same after a tap on a button of the home layout and a second for what it opens.
  TXMainScene* openFromHome(eng::Point button);
  // Runs a new game scene, to be played by a bot that taps when the target is `botOffset`
  // points ahead (6: top grades and a growing combo; 20: middling grades, no hit-stop) and
  // collects the bonus items.
  void startGame(float botOffset = 6);
  // Plays `frames` more frames of that game; none when it is over.
  StartScene* play(long frames);
  // Plays until `reached` holds, at most `limit` frames; false when it never did.
  bool playUntil(const std::function<bool(const StartScene*)>& reached, long limit);
  // Plays on until the last hit's shake of the screen is over (its pop-ups still show); false
  // when the game ended first.
  bool playPastTheShake();
  // The game layer of the running scene, or none.
  static StartScene* runningGame();

  std::unique_ptr<FakePlatform> platform;

 private:
  render::Picture picture();
  render::Picture pictureOf(const eng::DrawList& list);

  std::unique_ptr<render::OffscreenRenderer> offscreen_;
  std::unique_ptr<render::DrawListRenderer> renderer_;
  std::unique_ptr<LogCapture> log_;
  std::optional<headless::Bot> bot_;
  long gameFrame_ = 0;  // frames since the game scene entered
};

}  // namespace tumbleroo::test
