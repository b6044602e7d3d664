/*
 * Forwards the game's requests by method name to the page's platform object. Arguments cross as
 * JSON text; answers come back as an int through call or as a malloc'ed string through text. The
 * class methods only pick the name and pack the arguments, and nothing is cached, so each query
 * asks the page again. A method the page's object lacks ends in the same catch as one that throws,
 * giving 0 or no text.
 */
#include "hosts/web/WebPlatformAnswers.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace tumbleroo::web {

namespace {

// Calls Module.tumblerooPlatform[method] with the arguments given as a JSON array; the answer
// as a number (false and none are 0). A throwing platform is logged and answers 0.
EM_JS(int, callPlatformNumber, (const char* method, const char* arguments), {
  try {
    var answer =
        Module.tumblerooPlatform[UTF8ToString(method)].apply(null, JSON.parse(UTF8ToString(arguments)));
    // Number and | 0 reduce the answer to a 32-bit int: true becomes 1, 3.7 becomes 3, and text
    // that is no number becomes 0. A Promise also ends as 0, so the page must answer
    // synchronously.
    return answer ? Number(answer) | 0 : 0;
  } catch (error) {
    console.error("tumbleroo: the page's platform failed in " + UTF8ToString(method) + ": " + error);
    return 0;
  }
});

// The same for a text answer: a malloc'ed copy for the caller to free, or 0 for none.
EM_JS(char*, callPlatformText, (const char* method, const char* arguments), {
  try {
    var answer =
        Module.tumblerooPlatform[UTF8ToString(method)].apply(null, JSON.parse(UTF8ToString(arguments)));
    if (answer == null) return 0;  // null or undefined
    var text = String(answer);
    // lengthBytesUTF8 leaves out the terminator, hence the extra byte: "é" needs 2 + 1 = 3. An
    // empty answer still gets a copy, so it stays distinct from none.
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  } catch (error) {
    console.error("tumbleroo: the page's platform failed in " + UTF8ToString(method) + ": " + error);
    return 0;
  }
});

// The arguments must form a JSON array, because the page spreads them with apply; the default
// passes none. The dumped text is a temporary that lives until the call returns, which is enough
// as the page decodes it at once.
int call(const char* method, const nlohmann::json& arguments = nlohmann::json::array()) {
  // Replacement characters for broken UTF-8, so a hostile text cannot stop the call.
  return callPlatformNumber(method,
                            arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

std::optional<std::string> text(const char* method) {
  char* answer = callPlatformText(method, "[]");
  if (!answer) return std::nullopt;
  // Copied before the free below, since the buffer belongs to this function once the page hands it
  // over.
  std::string copy(answer);
  std::free(answer);
  return copy;
}

}  // namespace

int WebPlatformAnswers::personalHighScore() {
  return call("getPersonalHighScore");
}

int WebPlatformAnswers::allTimeHighScore() {
  return call("getAllTimeHighScore");
}

std::optional<std::string> WebPlatformAnswers::friendsJson() {
  return text("getFriendsJson");
}

std::optional<std::string> WebPlatformAnswers::takeNotice() {
  return text("takeNotice");
}

void WebPlatformAnswers::init() {
  call("init");
}

void WebPlatformAnswers::openURL(const std::string& url) {
  // array() keeps even a single value in a list, so apply passes it as the first argument.
  call("openURL", nlohmann::json::array({url}));
}

void WebPlatformAnswers::setAdViewHidden(bool hidden) {
  call("setAdViewHidden", nlohmann::json::array({hidden}));
}

void WebPlatformAnswers::showLeaderboard() {
  call("showLeaderboard");
}

void WebPlatformAnswers::showAchievements() {
  call("showAchievements");
}

void WebPlatformAnswers::showAddFriend() {
  call("showAddFriend");
}

void WebPlatformAnswers::reloadFriends() {
  call("reloadFriends");
}

void WebPlatformAnswers::submitHighScore(int score) {
  call("submitHighScore", nlohmann::json::array({score}));
}

void WebPlatformAnswers::loginOutFacebook(bool login) {
  call("loginOutFacebook", nlohmann::json::array({login}));
}

void WebPlatformAnswers::loginOutTwitter(bool login) {
  call("loginOutTwitter", nlohmann::json::array({login}));
}

bool WebPlatformAnswers::isFacebookLogin() {
  // A platform that fails answers 0 and therefore reads as logged out.
  return call("isFacebookLogin") != 0;
}

bool WebPlatformAnswers::isTwitterLogin() {
  return call("isTwitterLogin") != 0;
}

void WebPlatformAnswers::sendFacebookMassage(const std::string& part1, const std::string& part2,
                                             const std::string& part3, const std::string& part4,
                                             const std::string& part5) {
  // The parts arrive as five positional arguments, so their order here is the page method's
  // parameter order.
  call("sendFacebookMassage", nlohmann::json::array({part1, part2, part3, part4, part5}));
}

void WebPlatformAnswers::sendTwitterMassage(const std::string& tweet) {
  call("sendTwitterMassage", nlohmann::json::array({tweet}));
}

void WebPlatformAnswers::purchaseToType(int type) {
  call("purchaseToType", nlohmann::json::array({type}));
}

}  // namespace tumbleroo::web
