#pragma once
// What the race reads of a friends list: each record's id and score, in list order and by
// score. The connector hands out the same records while the list is unchanged, and a game
// reads the roster made of them for the game before, so a list of thousands of friends is read
// once, not at the start of every game.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "TXLibrary/layers/TXString.h"
#include "engine/base/Containers.h"
#include "engine/base/Ref.h"

class RaceRoster {
 public:
  struct Racer {
    TXString* name;  // the record's texts, kept alive by the roster
    TXString* highScore;
    int score;    // as compared
    float value;  // as placed
  };

  // The roster of these records (an array of friend records; elements that are not records are
  // left out): the one made last when the records are the same.
  static std::shared_ptr<const RaceRoster> of(eng::Array* records);

  const std::vector<Racer>& racers() const { return racers_; }  // in list order
  const std::vector<std::string>& ids() const { return ids_; }  // of the racers, in list order
  // Racers' indices by score, then list order.
  const std::vector<std::size_t>& byScore() const { return byScore_; }

 private:
  explicit RaceRoster(eng::Array* records);

  eng::Ref<eng::Array> records_;
  eng::Ref<TXString> none_;  // stands for a text a record lacks
  std::vector<Racer> racers_;
  std::vector<std::string> ids_;
  std::vector<std::size_t> byScore_;
};
