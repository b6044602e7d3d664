#include "hosts/trace/SceneTrace.h"

#include "TXLibrary/menu/TXMainScene.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "hosts/core/SceneLayers.h"

void SceneTrace::sceneEntered(eng::Scene* scene) {
  frame_ = 0;
  trace_.setFrame(0);
  mode_ = -1;
  if (eng::layerOf<StartScene>(scene)) {
    name_ = "game";
  } else if (TXMainScene* main = eng::layerOf<TXMainScene>(scene)) {
    name_ = "main";
    mode_ = main->getMode();
  } else if (eng::layerOf<TXPauseScene>(scene)) {
    name_ = "pause";
  } else {
    name_ = "other";
  }
  trace_.onScene(name_, mode_);
}
