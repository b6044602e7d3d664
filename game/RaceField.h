#pragma once
// The friends still in the race, kept in score order so that a new total finds the friends it
// passes from the front, never by looking at the others. Every friend racing has its mark on
// the bar. Only a list longer than kMostMarks, which no real friends list is, has the marks of
// the kMostMarks friends who fall next on the bar; each of the others comes onto the bar as a
// friend ahead of it falls. So a frame's work never grows with the friends far ahead, and a
// game's start with the marks it makes.
#include <cstddef>
#include <memory>
#include <vector>

#include "game/RaceRoster.h"

namespace eng {
class Dictionary;
}  // namespace eng

class RaceField {
 public:
  // Friends whose marks are on the bar at once. The list holds the friends a player made one by
  // one on the game network who play this game; no player's list runs past 200, and 200 marks
  // already cover the bar's 400 points seven times over. A longer list is drawn by the friends
  // nearest the score, which bounds the frame.
  static constexpr std::size_t kMostMarks = 200;

  struct Friend {
    const RaceRoster::Racer* listed;
    eng::Dictionary* entry = nullptr;  // the friend's entry once its mark is on the bar (the caller keeps it)
  };
  // What a new total changed: the friends it passed, in list order, and the friends whose marks
  // come onto the bar in their place, by score. Valid while the field lives.
  struct Passing {
    std::vector<Friend*> passed;
    std::vector<Friend*> joining;
  };

  // The roster's friends for whom `shown` holds (one flag per racer) race, in list order. Returns
  // those whose marks go on the bar as the race starts, in list order: all of them, or for a
  // list past kMostMarks those who fall first.
  std::vector<Friend*> start(std::shared_ptr<const RaceRoster> roster, const std::vector<bool>& shown);
  // The friends whose score is below `score` leave the race.
  Passing takeBelow(int score);
  // The friends whose marks are on the bar, by score.
  std::vector<Friend*> onBar();

 private:
  std::shared_ptr<const RaceRoster> roster_;  // what the friends' listings point into
  std::vector<Friend> friends_;               // in list order
  std::vector<std::size_t> byScore_;          // by score, then list order
  std::size_t nextToPass_ = 0;                // the first of byScore_ still in the race
  std::size_t onBarEnd_ = 0;                  // byScore_ from nextToPass_ to here have their marks on the bar
};
