/*
 * Classifies each entering scene by the layer it holds and writes the scene line through the
 * shared TraceWriter, restarting the frame count that stamps the lines after it.
 */
#include "hosts/trace/SceneTrace.h"

#include "TXLibrary/menu/TXMainScene.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "hosts/core/SceneLayers.h"

namespace tumbleroo::trace {

void SceneTrace::sceneEntered(eng::Scene* scene) {
  frame_ = 0;
  // Must come before onScene, so that the scene line itself carries frame 0.
  trace_.setFrame(0);
  mode_ = -1;
  if (core::layerOf<StartScene>(scene)) {
    name_ = "game";
  } else if (TXMainScene* main = core::layerOf<TXMainScene>(scene)) {
    name_ = "main";
    mode_ = main->getMode();
  } else if (core::layerOf<TXPauseScene>(scene)) {
    name_ = "pause";
  } else {
    name_ = "other";
  }
  trace_.onScene(name_, mode_);
}

}  // namespace tumbleroo::trace
