#pragma once
// The library's single door to the app's Java part: OpenFeint scores, leaderboards,
// achievements and friends, Facebook and Twitter, the advertising banner and web links.
// Failures are never reported: the operations fall back to 0, false or the previous list.
#include <optional>
#include <string>

#include "TXLibrary/bridge/TXOpenFeintDelegate.h"
#include "TXLibrary/bridge/TXPlatformAnswers.h"
#include "engine/base/Containers.h"
#include "engine/base/Ref.h"

class TXConnector : public eng::Object {
 public:
  // The process-wide connector; the first call runs init.
  static TXConnector* shared();
  // Tests only: forgets the delegate, the login flag and the friend records, so the next
  // shared() runs init again.
  static void resetForTesting();
  // Hosts without a Java VM: the connector asks these answers (not owned) until none is
  // installed again. None, the default, asks Java.
  static void setPlatformAnswers(TXPlatformAnswers* answers);

  void openURL(const std::string& url);
  // true hides the advertising banner, false shows it.
  void setAdViewHidden(bool hidden);

  // login false logs out. login true logs in unless already logged in, where it shows a
  // sign-out confirmation instead.
  void loginOutFacebook(bool login);
  void loginOutTwitter(bool login);
  // The sign-out confirmation's "Logout" item.
  void onLogoutFacebook(eng::Object* sender);
  void onLogoutTwitter(eng::Object* sender);
  // The share buttons: logged out, they start a log-in; logged in, they open the share dialog.
  void onFacebookSend();
  void onTwitterSend();
  // The five post parts go to Java unchanged and in order.
  void sendFacebookMassage(const std::string& part1, const std::string& part2, const std::string& part3,
                           const std::string& part4, const std::string& part5);
  // Sends the text, one blank and the game's hashtag, whole.
  void sendTwitterMassage(const std::string& text);
  bool isFacebookLogin();
  bool isTwitterLogin();

  // Best scores in points, asked for again just before they are read.
  int getPersonalHighScore();
  int getAllTimeHighScore();
  // The friend records (dictionaries of TXString under "id", "name", "online", "highScore",
  // "rank", "lastPlayedGame"); the previous list when Java has none. The array stays the
  // connector's until a later call replaces it: retain it to keep it longer.
  eng::Array* getFriendDicArray();
  void reloadFriends();
  void submitHighScore(int score);
  void showLeaderboard();
  void showAchievements();
  void showAddFriend();

  // The delegate is not owned. Registering (or unregistering with nullptr) marks OpenFeint
  // as logged in.
  void setOpenFeintDelegate(TXOpenFeintDelegate* delegate);
  void setIsOpenFentLogin(bool login);
  bool getIsOpenFentLogin() const { return isOpenFeintLogin; }

  // The shop's purchase request: shows the waiting message "Wating for ..."; nothing is bought
  // and the type is only told to installed platform answers. The message goes with
  // purchaseDidComplete, or by itself after kPurchaseWaitSeconds, so it cannot lock the game.
  void purchaseToType(int type);
  // Ends the wait: dismisses the message.
  void purchaseDidComplete();
  static constexpr float kPurchaseWaitSeconds = 10.0f;  // scheduler time

  void showOpenFeint() {}
  void messegeToUserId(const std::string&) {}
  // Java has no source of badge counts: only installed platform answers give a number.
  int getOpenFeintBedgeCount() const { return platformAnswers ? platformAnswers->openFeintBadgeCount() : 0; }

 private:
  TXConnector() = default;
  static TXConnector& instance();
  void init();
  std::optional<std::string> friendsJson();
  // The waiting message's time is up; a one-shot timer.
  void endPurchaseWait(float dt);
  // The installed answers, else Java.
  TXPlatformAnswers& platform();

  TXOpenFeintDelegate* openFeintDelegate = nullptr;
  bool isOpenFeintLogin = false;
  eng::Ref<eng::Array> friendRecords;
  std::optional<std::string> friendRecordsJson;  // the text friendRecords were converted from
  bool needsInit = true;
  TXPlatformAnswers* platformAnswers = nullptr;
};
