/*
 * Supplies the default behaviour behind the connector: the base class forwards each request to the
 * matching JNI wrapper, and TXJavaPlatform adds the answers that the base leaves open. A host
 * overriding just some requests therefore still reaches Java with the others. Nothing is stored
 * here, so every question is a fresh call.
 */
#include "TXLibrary/bridge/TXPlatformAnswers.h"

#include "TXLibrary/bridge/TXConnectorJNI.h"

void TXPlatformAnswers::init() {
  initJNI();
}

void TXPlatformAnswers::openURL(const std::string& url) {
  openURLJNI(url);
}

void TXPlatformAnswers::setAdViewHidden(bool hidden) {
  setAdViewHiddenJNI(hidden);
}

void TXPlatformAnswers::showLeaderboard() {
  showLeaderboardJNI();
}

void TXPlatformAnswers::showAchievements() {
  showAchievementsJNI();
}

void TXPlatformAnswers::showAddFriend() {
  showAddFriendJNI();
}

void TXPlatformAnswers::reloadFriends() {
  reloadFriendsJNI();
}

void TXPlatformAnswers::submitHighScore(int score) {
  submitHighScoreJNI(score);
}

void TXPlatformAnswers::loginOutFacebook(bool login) {
  loginOutFacebookJNI(login);
}

void TXPlatformAnswers::loginOutTwitter(bool login) {
  loginOutTwitterJNI(login);
}

bool TXPlatformAnswers::isFacebookLogin() {
  return isFacebookLoginJNI();
}

bool TXPlatformAnswers::isTwitterLogin() {
  return isTwitterLoginJNI();
}

void TXPlatformAnswers::sendFacebookMassage(const std::string& part1, const std::string& part2,
                                            const std::string& part3, const std::string& part4,
                                            const std::string& part5) {
  sendFacebookMassageJNI(part1, part2, part3, part4, part5);
}

void TXPlatformAnswers::sendTwitterMassage(const std::string& tweet) {
  sendTwitterMassageJNI(tweet);
}

// The reload must come first, since the read returns the value Java holds at that moment. One
// question therefore costs two Java calls.
int TXJavaPlatform::personalHighScore() {
  reloadPersonalHighScoreJNI();
  return getPersonalHighScoreJNI();
}

int TXJavaPlatform::allTimeHighScore() {
  reloadAllTimeHighScoreJNI();
  return getAllTimeHighScoreJNI();
}

// Unlike the scores, the list is not reloaded here; that is the separate request reloadFriends.
std::optional<std::string> TXJavaPlatform::friendsJson() {
  return getFriendsJsonJNI();
}
