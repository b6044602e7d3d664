#pragma once
// What the game decides, reported to a watching tool (the replay tool's trace). The game never
// depends on an observer being present.
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void onSpawn(float x, float prevX, int tag) = 0;
  virtual void onTap(float x, float y, bool accepted) = 0;
  struct Judgement {
    float d;
    int grade, percent, points, tier, combo;
    float multiplier;
    int total;
    bool stamp;
  };
  virtual void onJudge(const Judgement& j) = 0;
  virtual void onStamp(const std::vector<float>& durations) = 0;
  virtual void onBonus(int added, int total) = 0;
  virtual void onGameOver(int score, float targetX, bool personal, bool allTime) = 0;
  // The result dictionary as it goes to the main scene, once, at the end of a game.
  virtual void onResult(const eng::Dictionary& result) { (void)result; }
  // A best or a friend overtaken in the race: kind "personal", "friend" or "all_time".
  virtual void onRace(const std::string& kind, const std::string& name, bool confetti) {
    (void)kind;
    (void)name;
    (void)confetti;
  }
};
