#pragma once
// The more-games panel over the main menu: the screen darkens, a tall background with a short
// credits roll slides in from the left, and the list of the studio's other games pops up.
// It removes itself when closed.
#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
}
class TXMoreGamesTableLayer;

class TXMoreGamesLayer : public eng::Layer {
 public:
  // Autoreleased; none when init fails.
  static TXMoreGamesLayer* node();
  // Builds the panel and starts the opening animations (0.5 s) and the credits (23.6 s).
  bool init() override;
  // false creates the list and pops it up (0.45 s); true shrinks it away (0.2 s) and removes it.
  void setMoreGameTableViewHidden(bool hidden);
  // Reverses the opening and removes the panel from its parent 0.5 s later.
  void removeAllWithAnimation();

 private:
  void removePanel(float dt);

  eng::Sprite* backSprite = nullptr;            // a child; the credits are its children
  eng::LayerColor* dimLayer = nullptr;          // a child
  TXMoreGamesTableLayer* tableLayer = nullptr;  // a child while shown
};
