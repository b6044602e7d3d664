#pragma once
// The score race bar across the top of the game screen, with the invisible pause button.
#include "engine/scene/Layer.h"

class TXDisplayScore : public eng::Layer {
 public:
  static TXDisplayScore* node();
  bool init() override;
  // Moves the race forward to the new total.
  void setScore(int score);
  bool getPersonalHighScoreCheck() const { return passedPersonal; }
  bool getAllTimeHighScoreCheck() const { return passedAllTime; }
  void onPause(eng::Object* sender);

 protected:
  bool passedPersonal = false;
  bool passedAllTime = false;
};
