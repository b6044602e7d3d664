#pragma once
// A running game whose lane stands still, with the means to lay out targets by x, tap like a
// player and read what the tap did (the debris burst, the HUD's newest pop-ups, the hero's arm).
#include <string>
#include <vector>

#include "game/MakeNodeLayer.h"
#include "tests/game/GameSceneTest.h"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

namespace tumbleroo::test {

class GamePlayTest : public GameSceneTest {
 protected:
  // Appends a target at lane x (the newest, as a spawn would), without drawing random numbers.
  eng::Sprite* addTarget(float x, int tag = MakeNodeLayer::kPlainTag);
  void clearLane();
  // Adds a hidden target far ahead: the frame loop then watches it, not the targets behind.
  void keepFrameLoopOffTargets();
  // The timing x plus `d` (negative: behind the timing point).
  float timingX(float d = 0) const;
  // Taps at the point in the next frame and runs that frame.
  void tapAt(eng::Point p = {300, 160});
  // Clears the lane, puts one plain target d points from the timing x, taps, then waits until
  // taps are taken again (the lock and any hit-stop are over).
  void judgeOne(float d);
  // Runs frames until the tap lock has lifted and no hit-stop runs; the frames it took.
  int waitUntilTapsAreTaken();

  eng::ParticleSystem* debrisBurst() const;
  eng::ParticleSystem* hitBurst() const;
  // The newest HUD pop-up whose text ends with '%'; empty when there is none.
  std::string newestPercentPopup() const;
  // The newest points pop-up; empty when there is none.
  std::string newestPointsPopup() const;
  // The texts of the newest combo pop-up (its combo label, then its tier label if any).
  std::vector<std::string> newestComboPopup() const;
  // The hero's hammer arm: a swing sets it to -90° and turns it on to -360°.
  eng::Sprite* heroArm() const;
};

}  // namespace tumbleroo::test
