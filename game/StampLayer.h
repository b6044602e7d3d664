#pragma once
// The stamp bonus mode: a strip on the left and one to three flying bonus items.
#include "engine/scene/Layer.h"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng
class StartScene;

class StampLayer : public eng::Layer {
 public:
  static StampLayer* node();
  bool init() override;
  void onEnter() override;
  void setDelegate(StartScene* d) { delegate = d; }
  // Launches one to three items from the timing point; the tag is accepted and not used.
  void startStamp(int stampTag);
  // Closes the mode: the strip fades out for 0.5 s of scheduler time, then the layer goes.
  void endStamp(float dt = 0);
  void removeAll(float dt);
  // A touch at x below 100 points collects every item within 35 points of it on both axes.
  void touchesBegan(const eng::TouchSet& touches) override;

  eng::Sprite* getZoneSprite() const { return zoneSprite; }

 private:
  // An item holder at `from`, flying `duration` seconds to (-60, endY), then removing itself.
  void launchItem(eng::Point from, float duration, float endY);
  void collect(eng::Node* item);

  StartScene* delegate = nullptr;
  eng::Sprite* zoneSprite = nullptr;
  eng::ParticleSystem* stampBurst = nullptr;
};
