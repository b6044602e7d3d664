#pragma once
// The connector's answers in the browser: every request goes to the page's platform object
// (page/platform.js), the browser's counterpart of the Java stand-in's desktop mode.
#include "TXLibrary/bridge/TXPlatformAnswers.h"

namespace tumbleroo::web {

class WebPlatformAnswers : public TXPlatformAnswers {
 public:
  int personalHighScore() override;
  int allTimeHighScore() override;
  std::optional<std::string> friendsJson() override;

  void init() override;
  void openURL(const std::string& url) override;
  void setAdViewHidden(bool hidden) override;
  void showLeaderboard() override;
  void showAchievements() override;
  void showAddFriend() override;
  void reloadFriends() override;
  void submitHighScore(int score) override;
  void loginOutFacebook(bool login) override;
  void loginOutTwitter(bool login) override;
  bool isFacebookLogin() override;
  bool isTwitterLogin() override;
  void sendFacebookMassage(const std::string& part1, const std::string& part2, const std::string& part3,
                           const std::string& part4, const std::string& part5) override;
  void sendTwitterMassage(const std::string& tweet) override;
  // The page's notice of what a phone's store would open.
  void purchaseToType(int type) override;

  // The oldest notice the page's platform queued for the game's window, or none.
  static std::optional<std::string> takeNotice();
};

}  // namespace tumbleroo::web
