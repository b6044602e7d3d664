/*
 * Parses the friend records into racers and an order by score, and keeps the latest result so that
 * asking again with the same array costs only a pointer comparison.
 */
#include "game/RaceRoster.h"

#include <algorithm>

#include "game/RaceScoreText.h"

std::shared_ptr<const RaceRoster> RaceRoster::of(eng::Array* records) {
  static std::shared_ptr<const RaceRoster> last;
  // The kept roster holds a reference to its array, so no new array can turn up at the same
  // address and be taken for it.
  if (!last || last->records_.get() != records) last.reset(new RaceRoster(records));
  return last;
}

RaceRoster::RaceRoster(eng::Array* records)
    : records_(records), none_(eng::Ref<TXString>::adopt(new TXString())) {
  const auto textOf = [&](const eng::Dictionary* record, const char* key) {
    auto* text = record->getAs<TXString>(key);
    return text ? text : none_.get();
  };
  for (const auto& object : *records) {
    const auto* record = dynamic_cast<const eng::Dictionary*>(object.get());
    // Skipped before either push_back, so racers_ and ids_ stay aligned by index.
    if (!record) continue;
    TXString* score = textOf(record, "highScore");
    racers_.push_back(
        {textOf(record, "name"), score, raceScoreAsInteger(score->text), raceScoreAsNumber(score->text)});
    ids_.push_back(textOf(record, "id")->text);
  }
  byScore_.resize(racers_.size());
  for (std::size_t i = 0; i < byScore_.size(); ++i) byScore_[i] = i;
  // Scores 50, 20, 50 give the indices 1, 0, 2.
  std::stable_sort(byScore_.begin(), byScore_.end(),
                   [&](std::size_t a, std::size_t b) { return racers_[a].score < racers_[b].score; });
}
