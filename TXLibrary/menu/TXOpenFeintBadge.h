#pragma once
// The badge in the main scene's lower right corner (its origin): a button with the number of
// pending OpenFeint notifications that opens the OpenFeint dashboard, and a card with the
// player's best score and how far it lies below the all-time best. Each part rises into view
// only when it has something to show and is built anew at every showing.
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/scene/Layer.h"

class TXOpenFeintBadge : public eng::Layer {
 public:
  static TXOpenFeintBadge* node();  // autoreleased; none when init fails
  // Shows both parts at once.
  bool init() override;

  // true sinks both parts (0.1 s), false raises whichever has something to show (0.15 s).
  void setHidden(bool hidden);
  void setMenuHidden(bool hidden);
  void setScoreHidden(bool hidden);
  // Forgets both parts, so that the next showing builds them again.
  void removeBadge();
  // The badge button's call-back: the OpenFeint dashboard.
  void onBadge(eng::Object* sender);

  eng::Menu* getBadgeMenu() const { return badgeMenu; }
  eng::LabelTTF* getCountLabel() const { return countLabel; }
  eng::Sprite* getScoreBackground() const { return scoreBackground; }

 private:
  // The parts while shown (or still sinking), children of this layer.
  eng::Menu* badgeMenu = nullptr;
  eng::LabelTTF* countLabel = nullptr;  // a child of the badge button
  eng::Sprite* scoreBackground = nullptr;
};
