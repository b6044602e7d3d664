#pragma once
// The in-game HUD: score and speed labels and the short-lived pop-ups of a judged tap.
#include "engine/scene/Layer.h"

namespace eng {
class LabelBMFont;
}

class DisplayLayer : public eng::Layer {
 public:
  static DisplayLayer* node();  // base layer initialisation only; then initWithStartDelegate
  bool initWithStartDelegate(eng::Node* startDelegate);

  void setTotalScore(int total, int added);
  void setCombo(int combo, int tier);
  void setPercentScore(int percent);
  void setSpeedLabel(float multiplier);

  eng::LabelBMFont* getScoreLabel() const { return scoreLabel; }
  eng::LabelBMFont* getSpeedLabel() const { return speedLabel; }

 private:
  float lastSpeed = 0;
  eng::Node* startDelegate = nullptr;
  eng::LabelBMFont* scoreLabel = nullptr;
  eng::LabelBMFont* speedLabel = nullptr;
};
