#pragma once
// The scene over a paused game: the main menu's background under a dark veil, the menu, retry
// and resume buttons sliding in from the right, the small Facebook and Twitter buttons, and the
// advertisement banner while it is up.
#include "engine/scene/Layer.h"

namespace eng {
class Menu;
}

class TXPauseScene : public eng::Scene {
 public:
  static constexpr int kTagMenu = 106;
  static constexpr int kTagResume = 111;
  static constexpr int kTagRetry = 112;

  // A new scene holding a new pause scene, for the director to push over the game.
  static eng::Scene* scene();
  bool init() override;
  void onEnter() override;

  // Acts on the sender's tag: 106 back to the main menu, 112 a new game, 111 back to the game.
  void onMenuItem(eng::Object* sender);
  // false lays the buttons out and slides them in from the right, one after the other. Nothing
  // hides them again, so true changes nothing.
  void setButtonHidden(bool hidden);

  eng::Menu* getButtonMenu() const { return buttonMenu; }

 private:
  eng::Menu* buttonMenu = nullptr;
};
