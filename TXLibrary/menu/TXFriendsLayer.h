#pragma once
// The friends panel over the main menu: the heading, a bar (add friend, message switch, a
// third tab, the Facebook and Twitter buttons) and the friends list. Created with its
// constructor and init(); it removes itself when closed.
#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
}
class TXFriendsTableLayer;

class TXFriendsLayer : public eng::Layer {
 public:
  // Tags of the bar's buttons.
  static constexpr int kAddFriendTag = 100;
  static constexpr int kMessageSwitchTag = 101;
  static constexpr int kThirdTabTag = 102;

  // Builds the panel and starts sliding it in. False only when the layer cannot initialise.
  bool init() override;
  void startAnimation() { setFriendsHidden(false); }
  // false slides the heading and the bar in (0.3 s) and pops the list up (0.45 s); true
  // slides them out and shrinks the list (0.2 s).
  void setFriendsHidden(bool hidden);
  // Slides out and removes the panel from its parent 0.5 s later.
  void removeAllWithAnimation();
  // The bar's buttons, by the sender's tag.
  void onBarMenu(eng::Object* sender);

 private:
  void addBar();
  void removePanel(float dt);

  eng::Sprite* nameSprite = nullptr;          // a child
  float nameWidth = 0;                        // points
  eng::Layer* barLayer = nullptr;             // a child
  float barWidth = 0;                         // points
  TXFriendsTableLayer* tableLayer = nullptr;  // a child
};
