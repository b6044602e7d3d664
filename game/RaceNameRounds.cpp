#include "game/RaceNameRounds.h"

#include <iterator>

std::optional<int> RaceNameRounds::place(float left, float right) {
  for (int round = 0; round < kRounds; ++round) {
    std::map<float, float>& spans = spans_[round];
    // The spans of a round are apart, so only the neighbours on either side can be in the way.
    const auto next = spans.lower_bound(left);
    if (next != spans.end() && next->first < right + kGap) continue;
    if (next != spans.begin() && std::prev(next)->second + kGap > left) continue;
    spans.emplace(left, right);
    return round;
  }
  return std::nullopt;
}
