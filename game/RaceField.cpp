#include "game/RaceField.h"

#include <algorithm>

void RaceField::add(eng::Dictionary* entry, int score, float value) {
  friends_.push_back({entry, score, value});
  byScore_.push_back(byScore_.size());
}

std::vector<RaceField::Friend> RaceField::start() {
  std::stable_sort(byScore_.begin(), byScore_.end(),
                   [&](std::size_t a, std::size_t b) { return friends_[a].score < friends_[b].score; });
  onBarEnd_ = std::min(byScore_.size(), kMostMarks);
  std::vector<std::size_t> shown(byScore_.begin(), byScore_.begin() + static_cast<std::ptrdiff_t>(onBarEnd_));
  std::sort(shown.begin(), shown.end());  // list order
  std::vector<Friend> marks;
  marks.reserve(shown.size());
  for (const std::size_t index : shown) marks.push_back(friends_[index]);
  return marks;
}

RaceField::Passing RaceField::takeBelow(int score) {
  std::vector<std::size_t> passed;
  while (nextToPass_ < byScore_.size() && friends_[byScore_[nextToPass_]].score < score) {
    passed.push_back(byScore_[nextToPass_++]);
  }
  std::sort(passed.begin(), passed.end());  // list order
  Passing passing;
  passing.passed.reserve(passed.size());
  for (const std::size_t index : passed) passing.passed.push_back(friends_[index]);
  // Friends fall in score order, so the marks on the bar stay the next ones to fall.
  const std::size_t end = std::min(byScore_.size(), nextToPass_ + kMostMarks);
  for (std::size_t i = std::max(onBarEnd_, nextToPass_); i < end; ++i) passing.joining.push_back(friends_[byScore_[i]]);
  onBarEnd_ = std::max(onBarEnd_, end);
  return passing;
}

std::vector<RaceField::Friend> RaceField::onBar() const {
  std::vector<Friend> marks;
  for (std::size_t i = nextToPass_; i < onBarEnd_; ++i) marks.push_back(friends_[byScore_[i]]);
  return marks;
}
