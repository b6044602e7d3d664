// The main scene's menu handlers and the openers of its layouts: start, help, friends, shop,
// more games, the settings column and the back button.
#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/menu/TXMainBackground.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXSpriteFX.h"
#include "TXLibrary/menu/TXSpriteMusic.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "app/TXManagerAudio.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"

using namespace eng;

namespace {
constexpr const char* kLogTag = "TXMainScene";
}  // namespace

// ---- menu handlers --------------------------------------------------------------------------

void TXMainScene::onMenuItem(Object* sender) {
  // A sender that is null or not a Node is ignored. The tag is the one thing read from it, so the
  // result panel can send a bare node in place of a real menu button.
  auto* item = dynamic_cast<Node*>(sender);
  if (!item) return;
  switch (item->getTag()) {
    case kTagStart:
      showStart();
      // The load waits kStartDelay after showStart has switched the layout; loadStartScene ends
      // this schedule itself.
      schedule(&TXMainScene::loadStartScene, kStartDelay);
      break;
    case kTagHelp:
      showHelp();
      break;
    case kTagFriends:
      showFriends();
      break;
    // Both shop buttons (the menu bar's and the result panel's) open the shop.
    case kTagShop:
      showShop();
      break;
    case kTagMoreGames:
      showMoreGames();
      break;
    default:
      break;
  }
}

void TXMainScene::onExpansionItem(Object* sender) {
  auto* item = dynamic_cast<Node*>(sender);
  if (!item) return;
  TXDBManager* db = TXDBManager::shared();
  switch (item->getTag()) {
    case kTagMusic: {
      // The stored setting is the state that counts: its inverse is saved first, then the button
      // and the music follow. With music on, a tap stores false, passes false to the button and
      // stops the music.
      const bool on = !db->getSettingBoolForType(TXDBManager::kTypeMusic);
      db->setSettingType(TXDBManager::kTypeMusic, on);
      if (musicButton) musicButton->setUse(on);
      if (on) {
        TXManagerAudio::shared()->playBackgroundMusicType(TXManagerAudio::kMusicMainMenu);
      } else {
        TXManagerAudio::shared()->stopBackgroundMusic();
      }
      break;
    }
    case kTagFX: {
      logMessage(LogPriority::Debug, kLogTag, "onFX");
      // Unlike the music, nothing is started or stopped here; the new value is just stored and
      // passed to the button.
      const bool on = !db->getSettingBoolForType(TXDBManager::kTypeSoundEffects);
      db->setSettingType(TXDBManager::kTypeSoundEffects, on);
      if (fxButton) fxButton->setUse(on);
      break;
    }
    case kTagFacebook:
      logMessage(LogPriority::Debug, kLogTag, "onFacebook");
      TXConnector::shared()->loginOutFacebook(true);
      break;
    case kTagTwitter:
      logMessage(LogPriority::Debug, kLogTag, "onTwitter");
      TXConnector::shared()->loginOutTwitter(true);
      break;
    default:
      break;
  }
}

void TXMainScene::onBack(Object*) {
  // Both openers are toggles, so calling one while its flag is set closes that panel. With neither
  // panel open the call does nothing.
  if (isMoreGamesShown) {
    showMoreGames();
  } else if (isHelpShown) {
    showHelp();
  }
}

void TXMainScene::loadStartScene(float) {
  // A schedule keeps firing until it is removed, so this comes first to have the scene replaced
  // once.
  unschedule(&TXMainScene::loadStartScene);
  if (background) background->stopEmitter();
  Director::shared()->replaceScene(StartScene::scene());
}

// ---- openers --------------------------------------------------------------------------------

void TXMainScene::closeExpansion() {
  if (!isExpansionShown) return;
  // false folds the column away and true brings it out, as in showExpansion: the reverse of how
  // the other setters here use their argument.
  setExpansionHidden(false);
  isExpansionShown = false;
}

// Returns a reference, so callers change the member itself. A code other than help, friends or
// shop lands on isMoreGamesShown, so kTagStart must not be passed in.
bool& TXMainScene::panelFlag(int code) {
  switch (code) {
    case kTagHelp:
      return isHelpShown;
    case kTagFriends:
      return isFriendsShown;
    case kTagShop:
      return isShopShown;
    default:
      return isMoreGamesShown;
  }
}

// Leaves a panel that is not open alone, so openers can call this without checking first. Closing
// the shop also puts the title back to the home mode.
void TXMainScene::closeFriendsAndShop() {
  if (isShopShown) {
    isShopShown = false;
    setShopLayerHidden(true);
    setGameNameMode(kCodeHome);
    setBackgroundColorMode(kCodeHome);
  }
  if (isFriendsShown) {
    isFriendsShown = false;
    setFriendsLayerHidden(true);
    setBackgroundColorMode(kCodeHome);
  }
}

void TXMainScene::showStart() {
  closeExpansion();
  isStartShown = !isStartShown;
  setAdHidden(isStartShown);
  setGameNameMode(kTagStart);
  closeFriendsAndShop();
  if (isStartShown) {
    setMainMenuMode(kTagStart);
    setScoreBoardBarHidden(true);
  } else {
    setMainMenuMode(kCodeHome);
    setScoreBoardBarHidden(false);
  }
}

void TXMainScene::showHelp() {
  TXManagerAudio::shared()->playEffectType(TXManagerAudio::kEffectButton);
  togglePagePanel(kTagHelp);
}

void TXMainScene::showMoreGames() {
  togglePagePanel(kTagMoreGames);
}

void TXMainScene::togglePagePanel(int code) {
  closeExpansion();
  bool& shown = panelFlag(code);
  // The value before the flip: false opens the panel, true closes it.
  setPanelHidden(code, shown);
  // `shown` refers to the member, so this flip is what the next tap and onBack will see.
  shown = !shown;
  if (shown) {
    setAdHidden(true);
  } else {
    // The ad goes at once when a panel opens but returns only after kAdAfterPanel when it closes.
    schedule(&TXMainScene::showAd, kAdAfterPanel);
  }
  closeFriendsAndShop();
  // Has to follow closeFriendsAndShop, which may set the title to the home mode and would
  // otherwise overwrite this panel's title.
  setGameNameMode(shown ? code : kCodeHome);
  setBackHidden(!shown);
  setMainMenuMode(shown ? code : kCodeHome);
  setScoreBoardBarHidden(shown);
}

void TXMainScene::showFriends() {
  toggleVeiledPanel(kTagFriends);
}

void TXMainScene::showShop() {
  toggleVeiledPanel(kTagShop);
}

void TXMainScene::toggleVeiledPanel(int code) {
  const int otherCode = code == kTagFriends ? kTagShop : kTagFriends;
  closeExpansion();
  // Friends and shop exclude each other. If friends is open and the shop is tapped, friends is
  // hidden and its flag cleared; the second call then finds that flag false and opens the shop, so
  // the recursion goes one level deep.
  if (panelFlag(otherCode)) {
    setPanelHidden(otherCode, true);
    panelFlag(otherCode) = false;
    toggleVeiledPanel(code);
    return;
  }
  bool& shown = panelFlag(code);
  shown = !shown;
  // From here `shown` is the new state, so the panel's own setter takes its inverse, while the ad
  // and the score board hide when the panel shows.
  setAdHidden(shown);
  // Both panels raise the menu bar (layout 104) and lay the grey veil.
  setMainMenuMode(shown ? kTagShop : kCodeHome);
  setScoreBoardBarHidden(shown);
  setPanelHidden(code, !shown);
  setGameNameMode(shown ? code : kCodeHome);
  setBackgroundColorMode(shown ? kTagShop : kCodeHome);
}

void TXMainScene::showExpansion() {
  isExpansionShown = !isExpansionShown;
  setExpansionHidden(isExpansionShown);
}
