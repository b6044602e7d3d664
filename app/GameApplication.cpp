/*
 * Connects the application's life cycle to the shared director: launch hands it the view and frame
 * interval before the first scene runs, and background and foreground pause and resume it.
 */
#include "app/GameApplication.h"

#include "TXLibrary/menu/TXMainScene.h"
#include "engine/scene/Director.h"
#include "game/GameTuning.h"

using namespace eng;

bool GameApplication::applicationDidFinishLaunching() {
  Director* director = Director::shared();
  director->setOpenGLView(GLView::shared());
  director->setDisplayStats(false);
  // The interval is seconds per frame, hence the reciprocal.
  director->setAnimationInterval(1.0 / kFramesPerSecond);
  director->runWithScene(TXMainScene::sceneWithMode(TXMainScene::kModeIntro, nullptr));
  return true;
}

// Timers, actions and frame callbacks stop where they are; music is not touched.
void GameApplication::applicationDidEnterBackground() {
  Director::shared()->pause();
}
void GameApplication::applicationWillEnterForeground() {
  Director::shared()->resume();
}
