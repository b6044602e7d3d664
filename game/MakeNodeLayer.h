#pragma once
// The target lane: spawns targets at random gaps, moves them by the game speed every frame and
// drops them once they are well past the hero. All targets live in one sprite batch.
#include "engine/scene/Layer.h"

namespace eng {
class SpriteBatchNode;
}
class StartScene;

class MakeNodeLayer : public eng::Layer {
 public:
  static constexpr int kStampTag = 10;
  static constexpr int kPlainTag = 0;

  static MakeNodeLayer* node();
  bool init() override;
  void onEnter() override;
  void setDelegate(StartScene* d) { delegate = d; }
  // The targets, oldest (smallest x) first.
  eng::SpriteBatchNode* getNodeBatch() const { return nodeBatch; }
  void start();
  void stop();
  // Per-frame loops; the frame time is ignored (movement is counted in frames).
  void makeNodeLoop(float dt);
  void moveNodeLoop(float dt);
  // Creates one target behind the newest one (x of the newest target, or 0).
  void addNode(float newestX);

 private:
  float baseGap = 500;
  eng::SpriteBatchNode* nodeBatch = nullptr;
  StartScene* delegate = nullptr;
};
