/*
 * Judges from the running scene's layers whether a game is in play, and turns that into the key to
 * press.
 */
#include "hosts/core/GamePause.h"

#include "TXLibrary/layers/TLAlert.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "hosts/core/SceneLayers.h"

namespace tumbleroo::core {

bool isGameInPlay(eng::Scene* running) {
  const StartScene* game = layerOf<StartScene>(running);
  return game && !game->getIsGameOver() && !TLAlert::shownCancelButton(running);
}

std::optional<GameKey> pauseOrResumeKey(eng::Scene* running) {
  if (layerOf<TXPauseScene>(running) || isGameInPlay(running)) return GameKey::Back;
  return std::nullopt;
}

void leaveForeground(GameInput& input) {
  // The press comes before the background event, so a listener hears them in that order; its tap
  // still waits for the next frame.
  if (isGameInPlay(eng::Director::shared()->getRunningScene())) input.pressKeyForPlayer(GameKey::Back);
  input.enterBackground();
}

}  // namespace tumbleroo::core
