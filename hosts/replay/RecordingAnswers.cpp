/*
 * Each override asks the base class for the real answer, passes it through record, which stamps it
 * with the current frame and writes it, and returns it to the game unchanged.
 */
#include "hosts/replay/RecordingAnswers.h"

namespace tumbleroo::replay {

long RecordingAnswers::record(AnswerKind kind, long number, const std::optional<std::string>& text) {
  PlatformAnswer answer;
  answer.frame = static_cast<long>(frames_.framesRun());
  answer.kind = kind;
  answer.number = number;
  // Keeps a missing list apart from an empty one, which both leave the text empty.
  answer.hasText = text.has_value();
  if (text) answer.text = *text;
  writer_.write(answer);
  return number;
}

int RecordingAnswers::personalHighScore() {
  return static_cast<int>(record(AnswerKind::PersonalBest, TXJavaPlatform::personalHighScore()));
}

int RecordingAnswers::allTimeHighScore() {
  return static_cast<int>(record(AnswerKind::AllTimeBest, TXJavaPlatform::allTimeHighScore()));
}

std::optional<std::string> RecordingAnswers::friendsJson() {
  std::optional<std::string> json = TXJavaPlatform::friendsJson();
  record(AnswerKind::Friends, 0, json);
  return json;
}

bool RecordingAnswers::isFacebookLogin() {
  // The bool becomes 1 or 0 for the record and turns back into a bool on return.
  return record(AnswerKind::FacebookLogin, TXJavaPlatform::isFacebookLogin());
}
bool RecordingAnswers::isTwitterLogin() {
  return record(AnswerKind::TwitterLogin, TXJavaPlatform::isTwitterLogin());
}

}  // namespace tumbleroo::replay
