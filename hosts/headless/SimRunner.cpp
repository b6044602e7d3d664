#include "hosts/headless/SimRunner.h"

#include <cstdlib>

#include "TXLibrary/menu/TXMainScene.h"
#include "app/NativeInit.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/MakeNodeLayer.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXPauseScene.h"
#include "hosts/core/SceneLayers.h"
#include "hosts/headless/StopSignals.h"

using namespace eng;

namespace tumbleroo::headless {

using core::layerOf;

namespace {
constexpr int kSurfaceWidth = 480;
constexpr int kSurfaceHeight = 320;
// Where a player taps the menu bar's start button and the result panel's retry button, and how
// many frames into the scene.
constexpr Point kStartButton{97, 75};
constexpr Point kRetryButton{346, 92};
constexpr long kMenuTapFrame = 60;
constexpr long kRetryTapFrame = 30;

StartScene* gameOf(Scene* scene) {
  return layerOf<StartScene>(scene);
}
TXPauseScene* pauseOf(Scene* scene) {
  return layerOf<TXPauseScene>(scene);
}

// The centre of a button where it shows now, in design points.
Point centreOf(const Node* button) {
  const Size size = button->getContentSize();
  return button->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The resume button slides in from the right: a finger finds it where it is.
Point resumeButtonOf(TXPauseScene* pause) {
  for (const auto& item : pause->getButtonMenu()->getChildren()) {
    if (item->getTag() == TXPauseScene::kTagResume) return centreOf(item.get());
  }
  return {};
}
}  // namespace

SimRunner::SimRunner(const SimOptions& options, std::FILE* trace)
    : options_(options), trace_(trace), scenes_(trace_), bot_(options), soak_(options.soakEvery) {}

void SimRunner::onSceneEntered(Scene* scene) {
  const bool fromPause = scenes_.name() == "pause";
  scenes_.sceneEntered(scene);
  StartScene* game = gameOf(scene);
  // The game coming back from the pause scene is the same game. A new game may be allocated
  // where the last one was freed, so the address alone cannot tell.
  if (game && (!fromPause || game != lastGame_)) {
    lastGame_ = game;
    gameFrame_ = 0;
    resumed_ = false;
    bot_.newGame();
    soak_.onGameStart(static_cast<int>(scores_.size()));
  }
}

void SimRunner::planPause() {
  Scene* running = Director::shared()->getRunningScene();
  StartScene* game = gameOf(running);
  if (game && options_.pauseAt && gameFrame_ == *options_.pauseAt) {
    host_.tap(centreOf(game->getScoreBar()->getPauseButton()));
  }
  TXPauseScene* pause = pauseOf(running);
  if (pause && options_.resumeAt && gameFrame_ >= *options_.resumeAt && !resumed_) {
    resumed_ = true;
    host_.tap(resumeButtonOf(pause));
  }
}

void SimRunner::planFrame() {
  Scene* running = Director::shared()->getRunningScene();
  planPause();
  if (StartScene* game = gameOf(running)) {
    bot_.plan(game, scenes_.frame(), host_);
  } else if (scenes_.name() == "main") {
    if (scenes_.mode() == TXMainScene::kModeIntro && options_.startIntro &&
        scenes_.frame() == kMenuTapFrame) {
      host_.tap(kStartButton);
    }
    if (scenes_.mode() == TXMainScene::kModeResult && scenes_.frame() == kRetryTapFrame &&
        static_cast<int>(scores_.size()) < options_.games) {
      host_.tap(kRetryButton);
    }
  }
}

void SimRunner::traceFrame() {
  if (!options_.traceFrames) return;
  StartScene* game = gameOf(Director::shared()->getRunningScene());
  if (!game) return;
  std::vector<float> targets;
  for (const auto& target : game->getTargetLane()->getNodeBatch()->getChildren()) {
    targets.push_back(target->getPositionX());
  }
  trace_.onFrame(game->getGameSpeed(), game->getZoom(), game->getPlayLayer()->getScale(), targets,
                 game->getIsHitStop());
}

int SimRunner::run(replay::ReplaySession* replay) {
  Director* director = Director::shared();
  director->setRunningSceneListener([this](Scene* scene) { onSceneEntered(scene); });
  StartScene::setObserver(&trace_);
  // A replay starts as its recording did: from the intro, on the recorded surface.
  if (replay) {
    tumblerooNativeInit(replay->recording().surfaceWidth, replay->recording().surfaceHeight);
  } else {
    tumblerooNativeInit(kSurfaceWidth, kSurfaceHeight);
    if (!options_.startIntro) director->replaceScene(StartScene::scene());
  }

  while ((!options_.frameCap || totalFrames_ < *options_.frameCap) && !stopRequested()) {
    if (replay) {
      if (replay->finished()) break;
      replay->feed(input_);
    } else {
      planFrame();
    }
    scenes_.beforeFrame();
    const bool wasGame = gameOf(director->getRunningScene()) != nullptr;
    StartScene* game = gameOf(director->getRunningScene());
    const bool overBefore = game && game->getIsGameOver();
    host_.step(1);
    ++totalFrames_;
    if (frameHook_) frameHook_(totalFrames_);
    if (game && !overBefore && game->getIsGameOver()) {
      scores_.push_back(game->getTotalScore());
    }
    if (wasGame && game == gameOf(director->getRunningScene())) traceFrame();
    scenes_.afterFrame();
    ++gameFrame_;
    if (!replay && static_cast<int>(scores_.size()) >= options_.games) break;
  }
  StartScene::setObserver(nullptr);
  director->setRunningSceneListener(nullptr);
  return 0;
}

}  // namespace tumbleroo::headless
