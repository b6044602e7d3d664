/*
 * Passes the game's requests for scores, friends, social networks and links to one platform
 * object, chosen anew for every request by platform(). The connector is a lazily made singleton:
 * shared() runs init once, while instance() reaches the object without starting it. Little is
 * decided here: whether a log-in request becomes a sign-out confirmation, whether a share button
 * opens a dialog, and whether the friends text must be converted again. Shared state is the login
 * flag, the unowned delegate and the friend records with the text they came from.
 */
#include "TXLibrary/bridge/TXConnector.h"

#include "TXLibrary/bridge/TDJson.h"
#include "TXLibrary/bridge/TXAndroidLog.h"
#include "TXLibrary/layers/TLAlert.h"
#include "TXLibrary/layers/TLAlertSNS.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/layers/TXString.h"
#include "app/TXManagerAudio.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr const char* kTweetHashtag = "#quillfern";
constexpr const char* kFriendRecordKeys[] = {"id", "name", "online", "highScore", "rank", "lastPlayedGame"};

// Asked instead of logging in again when already logged in; only "Logout" acts.
void showSignOutAlert(eng::Color4B tint, const char* network, const char* message,
                      eng::MenuHandler onLogout) {
  TLAlert* alert = TLAlert::create();
  if (!alert) return;
  alert->setupOverview_WithTint(network, tint);
  alert->setupTitle("Account");
  alert->setupMessage(message);
  // The item's target is the connector itself, so onLogout must be a handler of TXConnector.
  alert->setupConfirm(eng::MenuItemLabel::create(eng::LabelTTF::create("Logout", "regular", 18),
                                                 TXConnector::shared(), onLogout));
  alert->show();
}

void showShareDialog(TLAlertSNSType type) {
  // When no dialog can be made, the share button simply does nothing.
  if (TLAlertSNS* dialog = TLAlertSNS::alertSNS(type)) dialog->show();
}

}  // namespace

TXConnector& TXConnector::instance() {
  // Made once and never destroyed: its friend records must not be released after the engine.
  static TXConnector* const made = new TXConnector;
  return *made;
}

TXConnector* TXConnector::shared() {
  TXConnector& connector = instance();
  if (connector.needsInit) {
    // Cleared before init runs, so a call to shared() made from within init gets the connector
    // back instead of starting init again.
    connector.needsInit = false;
    connector.init();
  }
  return &connector;
}

// Works on instance(), since shared() would run the very init that is to be postponed. Installed
// platform answers stay in place.
void TXConnector::resetForTesting() {
  TXConnector& connector = instance();
  connector.openFeintDelegate = nullptr;
  connector.isOpenFeintLogin = false;
  connector.friendRecords.reset();
  connector.friendRecordsJson.reset();
  connector.needsInit = true;
  // A purchase timer left running would otherwise fire into whatever runs next and dismiss its
  // message.
  eng::Director::shared()->getScheduler()->unschedule(&connector,
                                                      eng::selector(&TXConnector::endPurchaseWait));
}

void TXConnector::setPlatformAnswers(TXPlatformAnswers* answers) {
  // Goes through instance() so that answers can be installed before the first shared(); init then
  // already asks them rather than Java.
  instance().platformAnswers = answers;
}

TXPlatformAnswers& TXConnector::platform() {
  static TXJavaPlatform java;
  // Read on every call, so newly installed answers serve the very next request. The answers must
  // outlive their installation, as only the pointer is kept.
  return platformAnswers ? *platformAnswers : java;
}

void TXConnector::init() {
  isOpenFeintLogin = false;
  eng::FileUtils::shared()->setPopupNotify(false);
  reloadFriends();
  TXManagerAudio::shared();  // preloads the sounds
  platform().init();
}

void TXConnector::openURL(const std::string& url) {
  platform().openURL(url);
}

void TXConnector::setAdViewHidden(bool hidden) {
  platform().setAdViewHidden(hidden);
}

// Three outcomes: false logs out at once, true while logged out starts a log-in, and true while
// logged in only shows the confirmation. Its "Logout" item comes back through onLogoutFacebook
// with false, so the confirmation cannot lead to itself.
void TXConnector::loginOutFacebook(bool login) {
  if (!login) {
    platform().loginOutFacebook(false);
    return;
  }
  if (!platform().isFacebookLogin()) {
    platform().loginOutFacebook(true);
    return;
  }
  showSignOutAlert(TLAlertSNS::kFacebookTint, "Facebook", "Sign out of facebook",
                   eng::menuHandler(&TXConnector::onLogoutFacebook));
}

void TXConnector::loginOutTwitter(bool login) {
  if (!login) {
    platform().loginOutTwitter(false);
    return;
  }
  if (!platform().isTwitterLogin()) {
    platform().loginOutTwitter(true);
    return;
  }
  showSignOutAlert(TLAlertSNS::kTwitterTint, "Twitter", "Sign out of twitter",
                   eng::menuHandler(&TXConnector::onLogoutTwitter));
}

void TXConnector::onLogoutFacebook(eng::Object*) {
  TXAndroidLog("onLogoutFacebook");
  loginOutFacebook(false);
}

void TXConnector::onLogoutTwitter(eng::Object*) {
  TXAndroidLog("onLogoutTwitter");
  loginOutTwitter(false);
}

// A press while logged out only starts the log-in. The wish to share is not remembered, so the
// dialog needs another press afterwards.
void TXConnector::onFacebookSend() {
  if (isFacebookLogin()) {
    showShareDialog(TLAlertSNSTypeFacebook);
  } else {
    loginOutFacebook(true);
  }
}

void TXConnector::onTwitterSend() {
  if (isTwitterLogin()) {
    showShareDialog(TLAlertSNSTypeTwitter);
  } else {
    loginOutTwitter(true);
  }
}

void TXConnector::sendFacebookMassage(const std::string& part1, const std::string& part2,
                                      const std::string& part3, const std::string& part4,
                                      const std::string& part5) {
  platform().sendFacebookMassage(part1, part2, part3, part4, part5);
}

void TXConnector::sendTwitterMassage(const std::string& text) {
  // "Hi" is sent as "Hi #quillfern"; an empty text still gets the blank and the hashtag. No length
  // limit is applied here.
  platform().sendTwitterMassage(text + " " + kTweetHashtag);
}

bool TXConnector::isFacebookLogin() {
  return platform().isFacebookLogin();
}

bool TXConnector::isTwitterLogin() {
  return platform().isTwitterLogin();
}

int TXConnector::getPersonalHighScore() {
  return platform().personalHighScore();
}

int TXConnector::getAllTimeHighScore() {
  return platform().allTimeHighScore();
}

// Asks the platform for the friends text and converts it only when it differs from the text
// converted last. With no text, the records held so far are returned, which are empty until a
// first conversion.
eng::Array* TXConnector::getFriendDicArray() {
  if (!friendsJson()) return friendRecords.get();
  // The first answer only tells that a list exists; the second is the one converted.
  const std::optional<std::string> json = friendsJson();
  if (!json) return friendRecords.get();
  TXAndroidLog("getFriendsJsonJNI : " + TDJson::loggedText(*json) + " ");
  // Every game and every opening of the friends panel asks again, and the list seldom changes:
  // the same text gives the same records, without converting thousands of friends once more.
  if (json == friendRecordsJson) return friendRecords.get();
  eng::Ref<eng::Array> keys(eng::Array::create());
  for (const char* key : kFriendRecordKeys) keys->add(TXString::string(key));
  // The assignment gives up the connector's hold on the previous array, so pointers handed out
  // earlier last only if their users retained them.
  friendRecords = eng::Ref<eng::Array>::adopt(TDJson::parserFromString_toObjects(json->c_str(), keys.get()));
  // Kept together with the records: storing one without the other would let the comparison above
  // return records of a different text.
  friendRecordsJson = json;
  return friendRecords.get();
}

std::optional<std::string> TXConnector::friendsJson() {
  return platform().friendsJson();
}

void TXConnector::reloadFriends() {
  platform().reloadFriends();
}

void TXConnector::submitHighScore(int score) {
  platform().submitHighScore(score);
}

void TXConnector::showLeaderboard() {
  platform().showLeaderboard();
}

void TXConnector::showAchievements() {
  platform().showAchievements();
}

void TXConnector::showAddFriend() {
  platform().showAddFriend();
}

void TXConnector::setOpenFeintDelegate(TXOpenFeintDelegate* delegate) {
  // Stored before the flag is set, so the new delegate is told of the log-in at once, within this
  // call.
  openFeintDelegate = delegate;
  setIsOpenFentLogin(true);
}

// Every call with true notifies the delegate, also when the flag was already true; false changes
// the flag silently.
void TXConnector::setIsOpenFentLogin(bool login) {
  isOpenFeintLogin = login;
  if (login && openFeintDelegate != nullptr) openFeintDelegate->openFeintDidLogin();
}
