#pragma once
// The owner of what the game remembers between launches (music and effect switches, counters,
// friend visibility flags) and of the more-games list fetched once per process.
#include <cstddef>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TNHttp.h"
#include "engine/base/Containers.h"
#include "engine/base/Ref.h"

class TXDBManager : public eng::Object, public TNHttpDelegate {
 public:
  // Setting type codes: switches (bool) and counters (added to with 2, 3; read with 0, 1).
  static constexpr int kTypeGemsRead = 0;
  static constexpr int kTypeCoinsRead = 1;
  static constexpr int kTypeGemsAdd = 2;
  static constexpr int kTypeCoinsAdd = 3;
  static constexpr int kTypeSoundEffects = 4;
  static constexpr int kTypeMusic = 5;

  // The instance; the first call creates it and loads the switches.
  static TXDBManager* shared();
  // Tests only: destroys the instance (and its request), so the next shared() starts afresh.
  static void purgeForTesting();

  // Switch 5 (music) or 4 (effects) from memory; false for any other type.
  bool getSettingBoolForType(int type) const;
  // Sets switch 5 or 4 and stores it at once; other types do nothing.
  void setSettingType(int type, bool on);
  // Adds amount (negative subtracts) to counter 2 (gems) or 3 (coins); other types do nothing.
  void setSettingType(int type, int amount);
  // Counter 0 (gems) or 1 (coins); 0 for any other type.
  int getSettingIntForType(int type) const;
  // True the first time it is ever called on this installation.
  bool isFirstPlay();

  // Stores whether the friend is shown (the XML store keeps "id" + friendId = hidden).
  void setPlayerID(const std::string& friendId, bool shown);
  // True unless the friend was hidden.
  bool checkPlayerID(const std::string& friendId) const;
  // checkPlayerID of every friend, from one look at the store: a list of thousands would open
  // and look at the file thousands of times in one frame.
  std::vector<bool> checkPlayerIDs(const std::vector<std::string>& friendIds) const;

  // What the more-games answer may be: the game's own list is a few games of a few hundred bytes.
  static constexpr std::size_t kMaxMoreGamesBytes = 256u * 1024u;

  // The more-games items (dictionaries with "download", "explanation", "os", "image", "title"),
  // or nullptr while the server's answer is awaited. The first call sends the one request of
  // the process. An answer that brings no list (a failed transfer, a text that is no JSON list)
  // gives an empty list, with one log line, so nobody waits for ever; it stays until the next
  // launch.
  eng::Array* getMoregamesDicArray();
  void http_didReceiveData(TNHttp* request, TXString* body) override;

 private:
  TXDBManager() = default;
  void init();

  void sendMoreGamesRequest();
  void moreGamesFailed(const std::string& why);

  eng::Ref<eng::Array> moreGamesItems;
  eng::Ref<TNHttp> moreGamesRequest;  // kept so that it lives as long as the manager
  bool moreGamesRequested = false;
  bool musicOn = false;
  bool fxOn = false;

  static TXDBManager* m_pInstance;
};
