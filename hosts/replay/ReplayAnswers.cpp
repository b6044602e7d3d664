/*
 * Deals the recorded answers into one queue per kind, so the order between different kinds does
 * not matter when the game asks. Each question goes through take, which advances its queue and
 * counts any mismatch instead of stopping the replay.
 */
#include "hosts/replay/ReplayAnswers.h"

namespace tumbleroo::replay {

ReplayAnswers::ReplayAnswers(std::vector<PlatformAnswer> answers, const core::FrameDriver& frames)
    : frames_(frames) {
  for (PlatformAnswer& answer : answers)
    queues_[static_cast<std::size_t>(answer.kind)].answers.push_back(std::move(answer));
}

PlatformAnswer ReplayAnswers::take(AnswerKind kind) {
  Queue& queue = queues_[static_cast<std::size_t>(kind)];
  if (queue.next == queue.answers.size()) {
    ++elsewhere_;
    PlatformAnswer none;
    none.kind = kind;
    return none;
  }
  const PlatformAnswer& answer = queue.answers[queue.next++];
  // An answer asked for at the wrong frame is still handed over: recorded at 10 and asked for at
  // 12, it adds one to the count.
  if (answer.frame != static_cast<long>(frames_.framesRun())) ++elsewhere_;
  return answer;
}

long ReplayAnswers::leftOver() const {
  long left = 0;
  for (const Queue& queue : queues_) left += static_cast<long>(queue.answers.size() - queue.next);
  return left;
}

int ReplayAnswers::personalHighScore() {
  return static_cast<int>(take(AnswerKind::PersonalBest).number);
}
int ReplayAnswers::allTimeHighScore() {
  return static_cast<int>(take(AnswerKind::AllTimeBest).number);
}

std::optional<std::string> ReplayAnswers::friendsJson() {
  PlatformAnswer answer = take(AnswerKind::Friends);
  // The flag, not the length of the text, tells a missing list from an empty one.
  if (!answer.hasText) return std::nullopt;
  return std::move(answer.text);
}

bool ReplayAnswers::isFacebookLogin() {
  return take(AnswerKind::FacebookLogin).number != 0;
}
bool ReplayAnswers::isTwitterLogin() {
  return take(AnswerKind::TwitterLogin).number != 0;
}

}  // namespace tumbleroo::replay
