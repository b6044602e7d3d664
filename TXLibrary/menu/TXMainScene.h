#pragma once
// The game's home screen: the intro, the menu bar and the layouts it leads to, the settings
// column, the panels, the back button, the advertisement banner with the badge, and the result
// panel after a game. It is itself a scene-type node; sceneWithMode wraps it in a plain scene.
#include "TXLibrary/bridge/TXOpenFeintDelegate.h"
#include "engine/base/Containers.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class Menu;
class Sprite;
}  // namespace eng
class TXFriendsLayer;
class TXHelpLayer;
class TXMainBackground;
class TXMainScoreBoardBar;
class TXMoreGamesLayer;
class TXOpenFeintBadge;
class TXShopLayer;
class TXSpriteFX;
class TXSpriteMusic;

class TXMainScene : public eng::Scene, public TXOpenFeintDelegate {
 public:
  // Modes of sceneWithMode: start-up with the intro, after a game with its result, plain.
  static constexpr int kModeIntro = 0;
  static constexpr int kModeResult = 1;
  static constexpr int kModePlain = 2;

  // Menu bar tags; 101 to 105 and kCodeHome are also the layout codes.
  static constexpr int kTagSettings = 100;
  static constexpr int kTagStart = 101;
  static constexpr int kTagHelp = 102;
  static constexpr int kTagFriends = 103;
  static constexpr int kTagShop = 104;
  static constexpr int kTagMoreGames = 105;
  static constexpr int kCodeHome = 106;
  // Settings column tags.
  static constexpr int kTagMusic = 107;
  static constexpr int kTagFX = 108;
  static constexpr int kTagFacebook = 109;
  static constexpr int kTagTwitter = 110;

  static constexpr int kTopZ = 1073741823;
  static constexpr float kMenuY = 40;           // points: the menu layer's resting height
  static constexpr float kStartDelay = 0.4f;    // seconds of scheduler time until the game
  static constexpr float kAdAfterIntro = 1.0f;  // seconds of scheduler time
  static constexpr float kAdAfterPanel = 0.3f;  // seconds of scheduler time

  // A plain scene holding a new main scene; the dictionary is read in the result mode only,
  // and any mode other than 0 and 1 is the plain one. Autoreleased.
  static eng::Scene* sceneWithMode(int mode, eng::Dictionary* result);
  // Autoreleased; none when the scene cannot be initialised.
  static TXMainScene* node();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void openFeintDidLogin() override;

  // Acts on the sender's tag: 101 start (the game follows 0.4 s later), 102 help, 103 friends,
  // 104 shop, 105 more games; other tags do nothing. The result panel sends plain nodes too.
  void onMenuItem(eng::Object* sender);
  // Timer call-back: replaces the running scene with a new game.
  void loadStartScene(float dt);

  int getMode() const { return mode; }

  // Read access for tools and tests.
  TXMainBackground* getBackground() const { return background; }
  eng::Layer* getMenuLayer() const { return menuLayer; }
  eng::Layer* getMenuBarLayer() const { return menuBarLayer; }
  eng::Layer* getTitleLayer() const { return titleLayer; }
  eng::Sprite* getGameNameSprite() const { return gameNameSprite; }
  eng::Point getTitleHomePosition() const { return titleHomePosition; }
  float getTitleHomeScale() const { return titleHomeScale; }
  float getMenuY() const { return menuY; }
  eng::Menu* getExpansionMenu() const { return expansionMenu; }
  eng::Menu* getBackMenu() const { return backMenu; }
  TXMainScoreBoardBar* getScoreBoardBar() const { return scoreBoardBar; }
  TXOpenFeintBadge* getOpenFeintBadge() const { return openFeintBadge; }
  TXSpriteMusic* getMusicButton() const { return musicButton; }
  TXSpriteFX* getFxButton() const { return fxButton; }
  bool getIsStartShown() const { return isStartShown; }
  bool getIsExpansionShown() const { return isExpansionShown; }
  bool getIsHelpShown() const { return isHelpShown; }
  bool getIsFriendsShown() const { return isFriendsShown; }
  bool getIsShopShown() const { return isShopShown; }
  bool getIsMoreGamesShown() const { return isMoreGamesShown; }
  // The panel now open, or none.
  TXHelpLayer* getHelpLayer() const { return helpLayer; }
  TXFriendsLayer* getFriendsLayer() const { return friendsLayer; }
  TXShopLayer* getShopLayer() const { return shopLayer; }
  TXMoreGamesLayer* getMoreGamesLayer() const { return moreGamesLayer; }

 private:
  void buildTitle();
  void buildMenuBar();
  void buildExpansionMenu();
  void buildBackMenu();

  void loadIntro();
  void introEnd();
  void drawResult(eng::Dictionary* result);
  void syncMenu_Y();

  void showStart();
  void showHelp();
  void showFriends();
  void showShop();
  void showExpansion();
  void showMoreGames();
  void closeExpansion();
  // Help and more games (code 102 or 105): the menu bar leaves and the back button comes.
  void togglePagePanel(int code);
  // Friends and shop (code 103 or 104): the menu bar rises over the grey veil; an open one of
  // the two closes first.
  void toggleVeiledPanel(int code);
  // The open flag of the panel of a layout code from 102 to 105.
  bool& panelFlag(int code);
  // Opens (false) or closes (true) the panel of a layout code from 102 to 105.
  void setPanelHidden(int code, bool hidden);
  // Closes an open friends or shop panel and clears the grey veil.
  void closeFriendsAndShop();
  void onExpansionItem(eng::Object* sender);
  void onBack(eng::Object* sender);

  void setMainMenuMode(int code);
  void setGameNameMode(int code);
  void setBackgroundColorMode(int code);
  void setBackHidden(bool hidden);
  void setHelpHidden(bool hidden);
  void setMoreGamesHidden(bool hidden);
  // true slides the settings column in, false slides it out.
  void setExpansionHidden(bool shown);
  void setAdHidden(bool hidden);
  void showAd(float dt);
  void setFriendsLayerHidden(bool hidden);
  void setShopLayerHidden(bool hidden);
  void setScoreBoardBarHidden(bool hidden);

  int mode = kModePlain;

  TXMainBackground* background = nullptr;
  eng::Layer* menuLayer = nullptr;
  eng::Layer* menuBarLayer = nullptr;
  float menuY = kMenuY;
  eng::Layer* titleLayer = nullptr;
  eng::Point titleHomePosition;
  float titleHomeScale = 0.8f;
  eng::Sprite* gameNameSprite = nullptr;
  TXMainScoreBoardBar* scoreBoardBar = nullptr;
  bool isStartShown = false;
  eng::Menu* expansionMenu = nullptr;
  bool isExpansionShown = false;
  TXHelpLayer* helpLayer = nullptr;
  bool isHelpShown = false;
  TXFriendsLayer* friendsLayer = nullptr;
  bool isFriendsShown = false;
  TXShopLayer* shopLayer = nullptr;
  bool isShopShown = false;
  TXMoreGamesLayer* moreGamesLayer = nullptr;
  bool isMoreGamesShown = false;
  eng::Menu* backMenu = nullptr;
  TXOpenFeintBadge* openFeintBadge = nullptr;
  TXSpriteMusic* musicButton = nullptr;
  TXSpriteFX* fxButton = nullptr;
};
