#pragma once
// What the platform answers the connector and does for it. The app's Java part serves it all
// (TXJavaPlatform, the connector's default); hosts without a Java VM install answers of their
// own: the headless replay tool gives the two bests and the friends list, the browser serves
// every request. A request that installed answers leave alone still goes to Java.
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

  // The requests, each by default the Java method of the same name.
  virtual void init();
  virtual void openURL(const std::string& url);
  // true hides the advertising banner, false shows it.
  virtual void setAdViewHidden(bool hidden);
  virtual void showLeaderboard();
  virtual void showAchievements();
  virtual void showAddFriend();
  virtual void reloadFriends();
  // Points.
  virtual void submitHighScore(int score);
  // true logs in, false logs out.
  virtual void loginOutFacebook(bool login);
  virtual void loginOutTwitter(bool login);
  virtual bool isFacebookLogin();
  virtual bool isTwitterLogin();
  // The five post parts, unchanged and in order.
  virtual void sendFacebookMassage(const std::string& part1, const std::string& part2,
                                   const std::string& part3, const std::string& part4,
                                   const std::string& part5);
  // The finished tweet.
  virtual void sendTwitterMassage(const std::string& tweet);
  // The shop asked for the purchase of the type (2000 to 2003). Nothing is bought, and Java has
  // no purchase method: a host may show what a phone's store would have opened.
  virtual void purchaseToType(int) {}
};

// The app's Java part for everything: each best is reloaded just before it is read.
class TXJavaPlatform : public TXPlatformAnswers {
 public:
  int personalHighScore() override;
  int allTimeHighScore() override;
  std::optional<std::string> friendsJson() override;
};
