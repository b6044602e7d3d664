/*
 * Keeps the racing friends in list order, plus their indices from lowest to highest score. Two
 * cursors walk the score order: nextToPass_ is the first friend not yet overtaken, onBarEnd_ is
 * one past the last one given a mark. start fills both lists, takeBelow advances the cursors as
 * the score rises, and onBar returns the span between them.
 */
#include "game/RaceField.h"

#include <algorithm>

std::vector<RaceField::Friend*> RaceField::start(std::shared_ptr<const RaceRoster> roster,
                                                 const std::vector<bool>& shown) {
  // Holding the roster keeps alive the racers that the friends' listed pointers refer to.
  roster_ = std::move(roster);
  const std::vector<RaceRoster::Racer>& racers = roster_->racers();
  std::vector<std::size_t> fieldIndex(racers.size());
  for (std::size_t i = 0; i < racers.size(); ++i) {
    if (!shown[i]) continue;
    fieldIndex[i] = friends_.size();
    friends_.push_back({&racers[i]});
  }
  // The roster's order by score holds for those who race.
  for (const std::size_t i : roster_->byScore()) {
    if (shown[i]) byScore_.push_back(fieldIndex[i]);
  }
  onBarEnd_ = std::min(byScore_.size(), kMostMarks);
  std::vector<std::size_t> first(byScore_.begin(), byScore_.begin() + static_cast<std::ptrdiff_t>(onBarEnd_));
  std::sort(first.begin(), first.end());  // list order
  std::vector<Friend*> marks;
  marks.reserve(first.size());
  for (const std::size_t index : first) marks.push_back(&friends_[index]);
  return marks;
}

RaceField::Passing RaceField::takeBelow(int score) {
  std::vector<std::size_t> passed;
  // The test is strict: a friend with 120 points is passed at 121, not at 120.
  while (nextToPass_ < byScore_.size() && friends_[byScore_[nextToPass_]].listed->score < score) {
    passed.push_back(byScore_[nextToPass_++]);
  }
  std::sort(passed.begin(), passed.end());  // list order
  Passing passing;
  passing.passed.reserve(passed.size());
  for (const std::size_t index : passed) passing.passed.push_back(&friends_[index]);
  // Friends fall in score order, so the marks on the bar stay the next ones to fall.
  const std::size_t end = std::min(byScore_.size(), nextToPass_ + kMostMarks);
  // Friends passed in the same jump are skipped. If kMostMarks were 3, passing five at once would
  // move the bar from 0-2 to 5-7, and 3 and 4 would never join.
  for (std::size_t i = std::max(onBarEnd_, nextToPass_); i < end; ++i)
    passing.joining.push_back(&friends_[byScore_[i]]);
  onBarEnd_ = std::max(onBarEnd_, end);
  return passing;
}

std::vector<RaceField::Friend*> RaceField::onBar() {
  std::vector<Friend*> marks;
  for (std::size_t i = nextToPass_; i < onBarEnd_; ++i) marks.push_back(&friends_[byScore_[i]]);
  return marks;
}
