#pragma once
// What the platform told the game (the bests, the friends list, the log-in states), in the order
// the game asked.
#include <string>

namespace tumbleroo::replay {

enum class AnswerKind { PersonalBest, AllTimeBest, Friends, FacebookLogin, TwitterLogin };

struct PlatformAnswer {
  long frame = 0;
  AnswerKind kind = AnswerKind::PersonalBest;
  long number = 0;       // the best in points, or 1 / 0 for a log-in state
  bool hasText = false;  // the friends list: false when the platform had none
  std::string text;      // the friends list's JSON
  bool operator==(const PlatformAnswer&) const = default;
};

}  // namespace tumbleroo::replay
