#pragma once
// What the platform answers the connector, for hosts that run without a Java VM (the headless
// replay tool): while one is installed the connector asks it, not Java, for the two best scores
// and the friends list. Every other request still goes to Java.
#include <optional>
#include <string>

class TXPlatformAnswers {
 public:
  virtual ~TXPlatformAnswers() = default;
  // Points.
  virtual int personalHighScore() = 0;
  virtual int allTimeHighScore() = 0;
  // The friends list as JSON text; none when there is no list.
  virtual std::optional<std::string> friendsJson() = 0;
  // Pending OpenFeint notifications (the badge's number); Java has no source for it.
  virtual int openFeintBadgeCount() { return 0; }
};
