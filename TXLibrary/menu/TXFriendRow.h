#pragma once
// The row the friends panel shows for one friend record of the platform connector.
#include <string>

#include "engine/base/Containers.h"

// "Winner" when the player's best (points) is below the friend's, "Loser" when it is not
// (equal scores lose), and the empty string unless both are above 0.
std::string friendWinLose(int friendHighScore, int personalHighScore);

// A new row (autoreleased) of TXString values: "id", "name", "online"; "rank" and "highScore"
// when the record holds both; "lastPlayedGame" when it holds it; "check_box" "1" or "0" from
// the game database's flag of the friend; "win_lose". `personalHighScore` in points.
eng::Dictionary* makeFriendRow(const eng::Dictionary* record, int personalHighScore);
