/*
 * Turns a connector record into the text values that the friends table draws, adding two of its
 * own: the check mark from the game database and the result against the player's best score.
 */
#include "TXLibrary/menu/TXFriendRow.h"

#include "TXLibrary/menu/TXRowText.h"
#include "TXLibrary/storage/TXDBManager.h"

std::string friendWinLose(int friendHighScore, int personalHighScore) {
  if (friendHighScore <= 0 || personalHighScore <= 0) return {};
  // The word speaks of the friend: a best of 100 against the friend's 200 gives "Winner".
  return personalHighScore < friendHighScore ? "Winner" : "Loser";
}

eng::Dictionary* makeFriendRow(const eng::Dictionary* record, int personalHighScore) {
  eng::Dictionary* row = eng::Dictionary::create();
  const std::string id = rowText(record, "id");
  setRowText(row, "id", id);
  setRowText(row, "name", rowText(record, "name"));
  // Both or neither: a record with a score but no rank gets no score in its row, though "win_lose"
  // below is still worked out from it.
  if (rowHolds(record, "rank") && rowHolds(record, "highScore")) {
    setRowText(row, "rank", rowText(record, "rank"));
    setRowText(row, "highScore", rowText(record, "highScore"));
  }
  setRowText(row, "online", rowText(record, "online"));
  if (rowHolds(record, "lastPlayedGame"))
    setRowText(row, "lastPlayedGame", rowText(record, "lastPlayedGame"));
  setRowText(row, "check_box", TXDBManager::shared()->checkPlayerID(id) ? "1" : "0");
  const std::string winLose = rowHolds(record, "highScore")
                                  ? friendWinLose(rowInt(record, "highScore"), personalHighScore)
                                  : std::string();
  setRowText(row, "win_lose", winLose);
  return row;
}
