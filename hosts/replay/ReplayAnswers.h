#pragma once
// The platform's answers of a recording, handed to the game in the order it asks for them (its
// requests go where the connector sends them by default, to a Java that a replay does not have).
// An answer asked at another frame than recorded, or one the recording does not have, means the
// replay went its own way; both are counted, so the replay can say so.
#include <array>
#include <cstddef>
#include <vector>

#include "TXLibrary/bridge/TXPlatformAnswers.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/replay/PlatformAnswer.h"

namespace tumbleroo::replay {

class ReplayAnswers : public TXPlatformAnswers {
 public:
  // `frames` must outlive the answers.
  ReplayAnswers(std::vector<PlatformAnswer> answers, const core::FrameDriver& frames);

  int personalHighScore() override;
  int allTimeHighScore() override;
  std::optional<std::string> friendsJson() override;
  bool isFacebookLogin() override;
  bool isTwitterLogin() override;

  long askedElsewhere() const { return elsewhere_; }  // at another frame, or beyond the recording
  long leftOver() const;                              // recorded but never asked for

 private:
  // The next recorded answer of the kind; an empty answer (0, no list, logged out) past the end.
  PlatformAnswer take(AnswerKind kind);

  static constexpr std::size_t kKinds = 5;
  static_assert(static_cast<std::size_t>(AnswerKind::TwitterLogin) + 1 == kKinds,
                "one queue per answer kind");
  struct Queue {
    std::vector<PlatformAnswer> answers;
    std::size_t next = 0;
  };
  std::array<Queue, kKinds> queues_;  // by kind, in the order recorded
  const core::FrameDriver& frames_;
  long elsewhere_ = 0;
};

}  // namespace tumbleroo::replay
