/*
 * Finds the point a key taps by searching the running scene for the layer that decides it.
 * whereKeyTaps() tries a dialog first, then the game, the pause scene and the main scene, and the
 * first match settles the answer. A button that is not there gives no point, so the key then does
 * nothing.
 */
#include "hosts/core/KeyTargets.h"

#include "TXLibrary/layers/TLAlert.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXResultLayer.h"
#include "engine/input/Menu.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXPauseScene.h"

namespace tumbleroo::core {

namespace {

using Target = std::optional<eng::Point>;

// Looks at the direct children only, in order, and gives the first that is a T or derives from it.
// A null parent gives null, so a lookup's result can be passed straight in.
template <class T>
T* childOf(const eng::Node* parent) {
  if (!parent) return nullptr;
  for (const auto& child : parent->getChildren()) {
    if (auto* typed = dynamic_cast<T*>(child.get())) return typed;
  }
  return nullptr;
}

// The middle is taken in the node's own space, so an 80 by 40 button gives (40, 20), which
// convertToWorldSpace then places in the world. Null is allowed and gives no point, which spares
// the callers a test.
Target centreOf(const eng::Node* node) {
  if (!node) return std::nullopt;
  const eng::Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

const eng::Node* menuBarButton(const TXMainScene* main, int tag) {
  const auto* bar = childOf<eng::Menu>(main->getMenuBarLayer());
  return bar ? bar->getChildByTag(tag) : nullptr;
}

Target onMainScene(GameKey key, const TXMainScene* main) {
  // The result panel comes before any of the main scene's flags, so while it is there they do not
  // matter.
  if (const auto* result = childOf<TXResultLayer>(main)) {
    return centreOf(key == GameKey::Tap ? result->getRetryButton() : result->getMainButton());
  }
  if (key == GameKey::Tap) {
    // Tap starts a game only from the bare home menu: any one of these five panels open turns it
    // off.
    const bool home = !main->getIsStartShown() && !main->getIsHelpShown() && !main->getIsFriendsShown() &&
                      !main->getIsShopShown() && !main->getIsMoreGamesShown();
    return home ? centreOf(menuBarButton(main, TXMainScene::kTagStart)) : std::nullopt;
  }
  // Only Back gets this far, as Quit was turned away in whereKeyTaps(). The settings column is
  // asked about first, so it closes before a panel that is open with it.
  if (main->getIsExpansionShown()) return centreOf(menuBarButton(main, TXMainScene::kTagSettings));
  if (main->getIsHelpShown() || main->getIsMoreGamesShown()) {
    const eng::Menu* back = main->getBackMenu();
    return back && !back->getChildren().empty() ? centreOf(back->getChildren().front().get()) : std::nullopt;
  }
  if (main->getIsFriendsShown()) return centreOf(menuBarButton(main, TXMainScene::kTagFriends));
  if (main->getIsShopShown()) return centreOf(menuBarButton(main, TXMainScene::kTagShop));
  return std::nullopt;
}

}  // namespace

std::optional<eng::Point> whereKeyTaps(GameKey key, eng::Scene* running) {
  if (!running || key == GameKey::Quit) return std::nullopt;
  // A dialog takes the keys first, whatever it covers.
  if (eng::MenuItem* cancel = TLAlert::shownCancelButton(running)) {
    // Tap gets no point while a dialog is up, and returning here keeps both keys from the scene
    // beneath.
    return key == GameKey::Back ? centreOf(cancel) : std::nullopt;
  }
  if (const auto* game = childOf<StartScene>(running)) {
    if (key == GameKey::Tap) return kLaneTap;
    return game->getScoreBar() ? centreOf(game->getScoreBar()->getPauseButton()) : std::nullopt;
  }
  // Both keys resume, so the key is not looked at.
  if (const auto* pause = childOf<TXPauseScene>(running)) {
    return pause->getButtonMenu() ? centreOf(pause->getButtonMenu()->getChildByTag(TXPauseScene::kTagResume))
                                  : std::nullopt;
  }
  if (const auto* main = childOf<TXMainScene>(running)) return onMainScene(key, main);
  return std::nullopt;
}

}  // namespace tumbleroo::core
