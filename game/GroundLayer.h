#pragma once
// The three parallax ground strips and the rising ground dust.
#include <string>

#include "engine/scene/Layer.h"

namespace eng {
class SpriteBatchNode;
class ParticleSystem;
}  // namespace eng
class StartScene;

// One endless strip of tiles w points apart, scrolled by the game speed times its ratio each frame.
class GroundStrip : public eng::Layer {
 public:
  bool init() override;
  void onEnter() override;
  void setDelegate(StartScene* d) { delegate = d; }
  void setRatio(float r) { ratio = r; }
  // Per-frame scroll; dt is not used (movement is counted in frames).
  void moveGround(float dt);
  void start();
  void stop();
  eng::SpriteBatchNode* getBatch() const { return batch; }
  float getTileWidth() const { return tileWidth; }

 protected:
  GroundStrip(std::string texture, float tileWidth, float tileScale, bool needsDelegate);

 private:
  void addTile(float x);
  // Points every tile moves left in this frame.
  float frameStep() const;
  StartScene* delegate = nullptr;
  float tileWidth;
  float ratio = 0;
  eng::SpriteBatchNode* batch = nullptr;
  std::string textureFile;
  float tileScale;
  bool needsDelegate;
};

class GroundLayer1 : public GroundStrip {
 public:
  static GroundLayer1* node();
  GroundLayer1();
};

class GroundLayer2 : public GroundStrip {
 public:
  static GroundLayer2* node();
  GroundLayer2();
};

class GroundLayer3 : public GroundStrip {
 public:
  static GroundLayer3* node();
  GroundLayer3();
};

class GroundParticle : public eng::Layer {
 public:
  static GroundParticle* node();
  bool init() override;
  // Accepted every frame a target is in the approach zone; the dust does not change with it.
  void setSpeedPer(float fraction);
  eng::ParticleSystem* getSystem() const { return system; }

 private:
  eng::ParticleSystem* system = nullptr;
};
