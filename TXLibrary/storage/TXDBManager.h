#pragma once
// The owner of what the game remembers between launches (music and effect switches, counters,
// friend visibility flags) and of the more-games list fetched once per process.
#include <string>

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

  // The more-games items (dictionaries with "download", "explanation", "os", "image", "title"),
  // or nullptr until the server's answer arrived. The first call sends the one request.
  eng::Array* getMoregamesDicArray();
  void http_didReceiveData(TNHttp* request, TXString* body) override;

 private:
  TXDBManager() = default;
  void init();

  eng::Ref<eng::Array> moreGamesItems;
  eng::Ref<TNHttp> moreGamesRequest;  // kept so that it lives as long as the manager
  bool moreGamesRequested = false;
  bool musicOn = false;
  bool fxOn = false;

  static TXDBManager* m_pInstance;
};
