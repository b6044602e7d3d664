#pragma once
// The friends still in the race, kept in score order so that a new total finds the friends it
// passes from the front, never by looking at the others. Every friend racing has its mark on
// the bar. Only a list longer than kMostMarks, which no real friends list is, has the marks of
// the kMostMarks friends who fall next on the bar; each of the others comes onto the bar as a
// friend ahead of it falls. So a frame's work never grows with the friends far ahead.
#include <cstddef>
#include <vector>

namespace eng {
class Dictionary;
}  // namespace eng

class RaceField {
 public:
  // Friends whose marks are on the bar at once. A player's friends on the game network who
  // have a score in this game are a few dozen at the very most; a list past this is no
  // friends list, and the bar then draws the friends nearest the score, bounding the frame.
  static constexpr std::size_t kMostMarks = 200;

  struct Friend {
    eng::Dictionary* entry;  // kept alive by the caller while the friend races
    int score;               // as compared
    float value;             // as placed
  };
  // What a new total changed: the friends it passed, in list order, and the friends whose marks
  // come onto the bar in their place, by score.
  struct Passing {
    std::vector<Friend> passed;
    std::vector<Friend> joining;
  };

  // A friend in list order.
  void add(eng::Dictionary* entry, int score, float value);
  // The friends whose marks go on the bar as the race starts, in list order: all of them, or
  // for a list past kMostMarks those who fall first.
  std::vector<Friend> start();
  // The friends whose score is below `score` leave the race.
  Passing takeBelow(int score);
  // The friends whose marks are on the bar, by score.
  std::vector<Friend> onBar() const;

 private:
  std::vector<Friend> friends_;       // in list order
  std::vector<std::size_t> byScore_;  // by score, then list order, once started
  std::size_t nextToPass_ = 0;        // the first of byScore_ still in the race
  std::size_t onBarEnd_ = 0;          // byScore_ from nextToPass_ to here have their marks on the bar
};
