#pragma once
// The platform's answers in a run without a Java VM: the bests and the friends list given on
// the command line, handed to the game through the connector as Java would hand them over.
#include <optional>
#include <string>

#include "TXLibrary/bridge/TXPlatformAnswers.h"

namespace tumbleroo::headless {

class SimPlatformAnswers : public TXPlatformAnswers {
 public:
  // Points; none for the friends list means Java has no list.
  SimPlatformAnswers(int personal, int allTime, std::optional<std::string> friends)
      : personal_(personal), allTime_(allTime), friends_(std::move(friends)) {}

  int personalHighScore() override { return personal_; }
  int allTimeHighScore() override { return allTime_; }
  std::optional<std::string> friendsJson() override { return friends_; }

 private:
  int personal_;
  int allTime_;
  std::optional<std::string> friends_;
};

}  // namespace tumbleroo::headless
