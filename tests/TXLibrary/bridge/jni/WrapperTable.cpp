#include "tests/TXLibrary/bridge/jni/WrapperTable.h"

#include "TXLibrary/bridge/TXConnectorJNI.h"

namespace tumbleroo::test {

// The table is built on the first call and lives until the process ends, so the returned reference
// stays valid. The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit in an int
// before the minus sign applies. The empty fourth Facebook argument has to survive as the gap in
// "c, , e".
const std::vector<WrapperCall>& everyWrapper() {
  static const std::vector<WrapperCall> wrappers = {
      {"initJNI", [] { initJNI(); }, u"init()"},
      {"openURLJNI", [] { openURLJNI("https://example.org/g?id=1&x=2"); },
       u"openURL(https://example.org/g?id=1&x=2)"},
      {"showLeaderboardJNI", [] { showLeaderboardJNI(); }, u"showLeaderboard()"},
      {"showAchievementsJNI", [] { showAchievementsJNI(); }, u"showAchievements()"},
      {"getPersonalHighScoreJNI", [] { getPersonalHighScoreJNI(); }, u"getPersonalHighScore()"},
      {"reloadPersonalHighScoreJNI", [] { reloadPersonalHighScoreJNI(); }, u"reloadPersonalHighScore()"},
      {"getAllTimeHighScoreJNI", [] { getAllTimeHighScoreJNI(); }, u"getAllTimeHighScore()"},
      {"reloadAllTimeHighScoreJNI", [] { reloadAllTimeHighScoreJNI(); }, u"reloadAllTimeHighScore()"},
      {"getFriendsJsonJNI", [] { getFriendsJsonJNI(); }, u"getFriendsJson()"},
      {"reloadFriendsJNI", [] { reloadFriendsJNI(); }, u"reloadFriends()"},
      {"showAddFriendJNI", [] { showAddFriendJNI(); }, u"showAddFriend()"},
      {"submitHighScoreJNI", [] { submitHighScoreJNI(1200); }, u"submitHighScore(1200)"},
      {"submitHighScoreJNI lowest", [] { submitHighScoreJNI(-2147483647 - 1); },
       u"submitHighScore(-2147483648)"},
      {"loginOutFacebookJNI in", [] { loginOutFacebookJNI(true); }, u"loginOutFacebook(true)"},
      {"loginOutFacebookJNI out", [] { loginOutFacebookJNI(false); }, u"loginOutFacebook(false)"},
      {"sendFacebookMassageJNI", [] { sendFacebookMassageJNI("a", "b", "c", "", "e"); },
       u"sendFacebookMassage(a, b, c, , e)"},
      {"loginOutTwitterJNI in", [] { loginOutTwitterJNI(true); }, u"loginOutTwitter(true)"},
      {"loginOutTwitterJNI out", [] { loginOutTwitterJNI(false); }, u"loginOutTwitter(false)"},
      {"sendTwitterMassageJNI", [] { sendTwitterMassageJNI("tweet"); }, u"sendTwitterMassage(tweet)"},
      {"isFacebookLoginJNI", [] { isFacebookLoginJNI(); }, u"isFacebookLogin()"},
      {"isTwitterLoginJNI", [] { isTwitterLoginJNI(); }, u"isTwitterLogin()"},
      {"setAdViewHiddenJNI hide", [] { setAdViewHiddenJNI(true); }, u"setAdViewHidden(true)"},
      {"setAdViewHiddenJNI show", [] { setAdViewHiddenJNI(false); }, u"setAdViewHidden(false)"},
  };
  return wrappers;
}

}  // namespace tumbleroo::test
