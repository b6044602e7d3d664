#pragma once
// The exported wrappers of the static methods of the app's Java class
// "txgamekit/TXGameKitConnector", one per method. A call that cannot be made (no VM, class or
// method; a Java exception) is logged under "libTXConnector" and gives 0, false or none.
#include <optional>
#include <string>

void initJNI();
void openURLJNI(const std::string& url);
void showLeaderboardJNI();
void showAchievementsJNI();
// The player's best score in points.
int getPersonalHighScoreJNI();
void reloadPersonalHighScoreJNI();
// The best score of all players in points.
int getAllTimeHighScoreJNI();
void reloadAllTimeHighScoreJNI();
// The friends list as JSON text; none when Java has no list (null).
std::optional<std::string> getFriendsJsonJNI();
void reloadFriendsJNI();
void showAddFriendJNI();
void submitHighScoreJNI(int score);
// true logs in, false logs out.
void loginOutFacebookJNI(bool login);
// The five post parts, passed unchanged and in order.
void sendFacebookMassageJNI(const std::string& part1, const std::string& part2, const std::string& part3,
                            const std::string& part4, const std::string& part5);
void loginOutTwitterJNI(bool login);
void sendTwitterMassageJNI(const std::string& tweet);
bool isFacebookLoginJNI();
bool isTwitterLoginJNI();
// true hides the advertising banner, false shows it.
void setAdViewHiddenJNI(bool hidden);
