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
  // The tag is accepted and not used.
  void startStamp(int stampTag);
  void endStamp(float dt = 0);
  void removeAll(float dt);
  void touchesBegan(const eng::TouchSet& touches) override;

  eng::Sprite* getZoneSprite() const { return zoneSprite; }

 private:
  StartScene* delegate = nullptr;
  eng::Sprite* zoneSprite = nullptr;
  eng::ParticleSystem* stampBurst = nullptr;
};
