#pragma once
// The platform's answers as a test sets them (the bests and the friends list), installed in the
// connector while the object lives; a fresh connector and fresh stores before and after, so no
// friends list or friend flag crosses from one test to the next.
#include <optional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXPlatformAnswers.h"

namespace tumbleroo::test {

struct FakeFriend {
  std::string id;
  std::string name;
  std::string highScore;
  std::string rank = {};  // left out of the list when empty
  bool online = false;    // left out when false
};

class FakePlatform : public TXPlatformAnswers {
 public:
  FakePlatform();
  ~FakePlatform() override;
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  int personalHighScore() override { return personal; }
  int allTimeHighScore() override { return allTime; }
  std::optional<std::string> friendsJson() override { return friends; }

  // The friends list as the Java side hands it over: a JSON array of friend objects.
  void setFriends(const std::vector<FakeFriend>& list);

  int personal = 0;
  int allTime = 0;
  std::optional<std::string> friends;
};

}  // namespace tumbleroo::test
