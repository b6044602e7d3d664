#pragma once
// The app's Java part, as the connector has it by default, with every answer it gives written to
// the recording as it is handed to the game.
#include "TXLibrary/bridge/TXPlatformAnswers.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/replay/RecordingWriter.h"

namespace tumbleroo::replay {

class RecordingAnswers : public TXJavaPlatform {
 public:
  // Both must outlive the answers.
  RecordingAnswers(RecordingWriter& writer, const core::FrameDriver& frames)
      : writer_(writer), frames_(frames) {}

  int personalHighScore() override;
  int allTimeHighScore() override;
  std::optional<std::string> friendsJson() override;
  bool isFacebookLogin() override;
  bool isTwitterLogin() override;

 private:
  // Writes the answer; gives back its number.
  long record(AnswerKind kind, long number, const std::optional<std::string>& text = std::nullopt);

  RecordingWriter& writer_;
  const core::FrameDriver& frames_;
};

}  // namespace tumbleroo::replay
