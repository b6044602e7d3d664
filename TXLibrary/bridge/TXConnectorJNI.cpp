/*
 * Turns each request into one call of a static Java method, given by its name and its JNI
 * signature. The helpers cover the common shapes, no argument or a single text, boolean or
 * integer; methods with a result or several arguments build their TXJavaStaticCall directly. Each
 * call object lives for one request and releases its Java references when it is destroyed, so
 * nothing is shared between calls.
 */
#include "TXLibrary/bridge/TXConnectorJNI.h"

#include "TXLibrary/bridge/TXJavaStaticCall.h"

namespace {

// In JNI signatures the parentheses hold the argument types and the result follows: "(Z)V" takes a
// boolean and returns nothing. Name and signature must both match the Java method, or the lookup
// fails and the request is dropped.
constexpr const char* kNoArguments = "()V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";
constexpr const char* kOneBoolean = "(Z)V";
constexpr const char* kOneInteger = "(I)V";

void callVoid(const char* method) {
  TXJavaStaticCall(method, kNoArguments).callVoid();
}

void callWithText(const char* method, const std::string& text) {
  // A named object, because the same call must both make the Java string and use it; the string is
  // released when the function returns.
  TXJavaStaticCall call(method, kOneString);
  call.callVoid({call.text(text)});
}

void callWithBoolean(const char* method, bool flag) {
  TXJavaStaticCall(method, kOneBoolean).callVoid({TXJavaStaticCall::boolean(flag)});
}

void callWithInteger(const char* method, int value) {
  TXJavaStaticCall(method, kOneInteger).callVoid({TXJavaStaticCall::integer(value)});
}

}  // namespace

void initJNI() {
  callVoid("init");
}

void openURLJNI(const std::string& url) {
  callWithText("openURL", url);
}

void showLeaderboardJNI() {
  callVoid("showLeaderboard");
}

void showAchievementsJNI() {
  callVoid("showAchievements");
}

int getPersonalHighScoreJNI() {
  // A failed call also gives 0, so callers cannot tell it from a score of 0.
  return TXJavaStaticCall("getPersonalHighScore", "()I").callInt();
}

void reloadPersonalHighScoreJNI() {
  callVoid("reloadPersonalHighScore");
}

int getAllTimeHighScoreJNI() {
  return TXJavaStaticCall("getAllTimeHighScore", "()I").callInt();
}

void reloadAllTimeHighScoreJNI() {
  callVoid("reloadAllTimeHighScore");
}

std::optional<std::string> getFriendsJsonJNI() {
  return TXJavaStaticCall("getFriendsJson", "()Ljava/lang/String;").callText();
}

void reloadFriendsJNI() {
  callVoid("reloadFriends");
}

void showAddFriendJNI() {
  callVoid("showAddFriend");
}

void submitHighScoreJNI(int score) {
  callWithInteger("submitHighScore", score);
}

void loginOutFacebookJNI(bool login) {
  callWithBoolean("loginOutFacebook", login);
}

void sendFacebookMassageJNI(const std::string& part1, const std::string& part2, const std::string& part3,
                            const std::string& part4, const std::string& part5) {
  TXJavaStaticCall call("sendFacebookMassage",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                        "Ljava/lang/String;)V");
  // Braced arguments are evaluated from left to right, so the strings are made in order. If one
  // cannot be made, the call becomes unusable and Java gets no partial post.
  call.callVoid({call.text(part1), call.text(part2), call.text(part3), call.text(part4), call.text(part5)});
}

void loginOutTwitterJNI(bool login) {
  callWithBoolean("loginOutTwitter", login);
}

void sendTwitterMassageJNI(const std::string& tweet) {
  callWithText("sendTwitterMassage", tweet);
}

bool isFacebookLoginJNI() {
  // A failed call reads as logged out.
  return TXJavaStaticCall("isFacebookLogin", "()Z").callBool();
}

bool isTwitterLoginJNI() {
  return TXJavaStaticCall("isTwitterLogin", "()Z").callBool();
}

void setAdViewHiddenJNI(bool hidden) {
  callWithBoolean("setAdViewHidden", hidden);
}
