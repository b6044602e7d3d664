#pragma once
// When the friends' names show at the start of a game. Each name shows for one round; a name
// that would cover one already shown in a round waits for the next, so friends with close
// scores are read one after another instead of printed on top of each other. A name that finds
// every round taken where it sits is not shown (its mark still is).
#include <map>
#include <optional>

class RaceNameRounds {
 public:
  static constexpr int kRounds = 3;
  // Points kept free between two names of one round.
  static constexpr float kGap = 4;

  // The first round (0 first) in which a name spanning left to right (points along the bar)
  // covers no name already placed, which it then takes; none when every round is taken there.
  std::optional<int> place(float left, float right);
  // Whether some round is free at x: a name spanning x fits nowhere otherwise.
  bool hasRoomAt(float x) const;

 private:
  bool fits(int round, float left, float right) const;

  // Per round, the names' spans by their left end; they never overlap, so a lookup is a search.
  std::map<float, float> spans_[kRounds];
};
