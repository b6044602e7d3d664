#include "game/RaceNameRounds.h"

#include <iterator>

std::optional<int> RaceNameRounds::place(float left, float right) {
  for (int round = 0; round < kRounds; ++round) {
    if (!fits(round, left, right)) continue;
    spans_[round].emplace(left, right);
    return round;
  }
  return std::nullopt;
}

bool RaceNameRounds::hasRoomAt(float x) const {
  for (int round = 0; round < kRounds; ++round) {
    if (fits(round, x, x)) return true;
  }
  return false;
}

bool RaceNameRounds::fits(int round, float left, float right) const {
  const std::map<float, float>& spans = spans_[round];
  // The spans of a round are apart, so only the neighbours on either side can be in the way.
  const auto next = spans.lower_bound(left);
  if (next != spans.end() && next->first < right + kGap) return false;
  if (next != spans.begin() && std::prev(next)->second + kGap > left) return false;
  return true;
}
