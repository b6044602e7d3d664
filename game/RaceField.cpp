#include "game/RaceField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace {
// Marks beyond either end of the screen share the column there: they cannot be seen anyway, and
// however far out hostile scores place them, the columns stay as few as the screen has.
constexpr float kLowestX = -2 * RaceField::kColumnWidth;
constexpr float kHighestX = 500;

long columnAt(float x) {
  if (!std::isfinite(x)) x = kHighestX;
  return static_cast<long>(std::floor(std::clamp(x, kLowestX, kHighestX) / RaceField::kColumnWidth));
}
}  // namespace

void RaceField::add(eng::Dictionary* entry, eng::Node* mark, int score, float value) {
  indexOf_[entry] = friends_.size();
  friends_.push_back({entry, mark, score, value});
  byScore_.push_back(byScore_.size());
}

void RaceField::arrange(eng::Node* bar, const std::function<float(float)>& xOf) {
  if (!sorted_) {
    std::stable_sort(byScore_.begin(), byScore_.end(),
                     [&](std::size_t a, std::size_t b) { return friends_[a].score < friends_[b].score; });
    sorted_ = true;
  }
  columns_.clear();
  for (std::size_t i = nextToPass_; i < byScore_.size(); ++i) {
    Friend& f = friends_[byScore_[i]];
    const float x = xOf(f.value);
    f.mark->setPosition(x, f.mark->getPositionY());
    f.column = columnAt(x);
    columns_[f.column].friends.push_back(byScore_[i]);
  }
  for (std::size_t i = nextToPass_; i < byScore_.size(); ++i) updateMark(byScore_[i], bar);
}

std::vector<eng::Dictionary*> RaceField::takeBelow(int score, eng::Node* bar) {
  std::vector<std::size_t> passed;
  while (nextToPass_ < byScore_.size() && friends_[byScore_[nextToPass_]].score < score) {
    passed.push_back(byScore_[nextToPass_++]);
  }
  std::sort(passed.begin(), passed.end());  // list order
  std::vector<eng::Dictionary*> entries;
  for (const std::size_t index : passed) {
    Friend& f = friends_[index];
    f.passed = true;
    if (f.mark->getParent()) f.mark->removeFromParentAndCleanup(true);
    // Friends fall in score order, so within a column the one falling is always the front.
    Column& column = columns_[f.column];
    while (column.front < column.friends.size() && friends_[column.friends[column.front]].passed) ++column.front;
    if (column.front < column.friends.size()) updateMark(column.friends[column.front], bar);
    entries.push_back(f.entry);
  }
  return entries;
}

void RaceField::setNameShowing(eng::Dictionary* entry, bool showing, eng::Node* bar) {
  const auto found = indexOf_.find(entry);
  if (found == indexOf_.end()) return;
  friends_[found->second].naming = showing;
  updateMark(found->second, bar);
}

bool RaceField::isFrontOfItsColumn(std::size_t index) const {
  const auto column = columns_.find(friends_[index].column);
  return column != columns_.end() && column->second.front < column->second.friends.size() &&
         column->second.friends[column->second.front] == index;
}

void RaceField::updateMark(std::size_t index, eng::Node* bar) {
  const Friend& f = friends_[index];
  const bool onBar = !f.passed && (f.naming || isFrontOfItsColumn(index));
  if (onBar && !f.mark->getParent()) {
    bar->addChild(f.mark);
  } else if (!onBar && f.mark->getParent()) {
    f.mark->removeFromParentAndCleanup(true);
  }
}
