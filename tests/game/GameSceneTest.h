#pragma once
// A running game scene whose lane stands still, so a test decides where targets are; taps go in
// through the host like a player's.
#include <vector>

#include "game/GameObserver.h"
#include "tests/game/FrameCount.h"
#include "tests/support/EngineTest.h"

namespace eng {
class Sprite;
}
class StartScene;
class StampLayer;

namespace tumbleroo::test {

// Records what the game reports while a test runs.
class RecordingObserver : public GameObserver {
 public:
  void onSpawn(float, float, int) override {}
  void onTap(float, float, bool) override {}
  void onJudge(const Judgement& j) override { judgements.push_back(j); }
  void onStamp(const std::vector<float>& d) override { launches.push_back(d); }
  void onBonus(int added, int) override { bonuses.push_back(added); }
  void onGameOver(int, float, bool, bool) override {}

  std::vector<Judgement> judgements;
  std::vector<std::vector<float>> launches;
  std::vector<int> bonuses;
};

class GameSceneTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces whatever runs with a new game scene, past its intro, with a still and empty lane.
  void startGame();
  // Clears the lane and puts one target `d` points ahead of the timing point.
  eng::Sprite* placeTarget(float d, int tag);
  // Taps right of the stamp strip with one target d points ahead, then waits out the tap lock.
  void judgeTarget(float d, int tag);
  // The open stamp layer, or none.
  StampLayer* stampLayer() const;

  StartScene* game = nullptr;
  RecordingObserver observer;
};

}  // namespace tumbleroo::test
