#pragma once
// Soak figures of a long run, one line on standard error every N games: live nodes, live
// engine objects and resident memory. They are taken as each new game scene enters, when the
// scenes before it have been freed, so equal lines mean nothing piled up in between.
#include <optional>

namespace tumbleroo::headless {

class SoakReport {
 public:
  // none: no lines at all.
  explicit SoakReport(std::optional<int> everyGames) : every_(everyGames) {}
  // gamesOver: games ended so far in this run; a line when it is a multiple of N (0 included).
  void onGameStart(int gamesOver) const;

 private:
  std::optional<int> every_;
};

}  // namespace tumbleroo::headless
