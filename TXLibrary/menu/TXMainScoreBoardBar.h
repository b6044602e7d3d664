#pragma once
// The scoreboard bar of the main scene: achievements and leaderboard buttons beside the
// OpenFeint logo. Its origin lies on the window's right edge; the bar slides in from there once
// OpenFeint is logged in and slides back out while a panel has the screen. Until the log-in a
// "Connecting to OpenFeint..." line blinks in its place.
#include "engine/graphics/LabelTTF.h"
#include "engine/input/Menu.h"
#include "engine/scene/Layer.h"

class TXMainScoreBoardBar : public eng::Layer {
 public:
  static TXMainScoreBoardBar* node();  // autoreleased; none when init fails
  bool init() override;
  // Slides the bar in when OpenFeint is already logged in.
  void onEnter() override;

  // true slides the bar out (0.3 s), false slides it in (0.45 s); nothing while OpenFeint is
  // not logged in.
  void setScoreBoardBarHidden(bool hidden);

  // The buttons' call-backs: the platform's OpenFeint screens.
  void showLeaderboard(eng::Object* sender);
  void showAchievements(eng::Object* sender);

  eng::Layer* getBarLayer() const { return barLayer; }
  eng::Menu* getBarMenu() const { return barMenu; }
  eng::LabelTTF* getConnectingLabel() const { return connectingLabel; }

  static constexpr int kAchievementsTag = 100;
  static constexpr int kLeaderboardTag = 101;
  // x of barLayer when the bar is in (points left of the window's right edge) and when it is out.
  static constexpr float kShownX = -228;
  static constexpr float kHiddenX = 0;

 private:
  // Children of this layer (the menu a child of barLayer), owned by the tree.
  eng::Layer* barLayer = nullptr;
  eng::Menu* barMenu = nullptr;
  eng::LabelTTF* connectingLabel = nullptr;
};
