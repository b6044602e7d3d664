#include "hosts/core/GamePause.h"

#include "TXLibrary/layers/TLAlert.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"

namespace tumbleroo::core {

bool isGameInPlay(eng::Scene* running) {
  if (!running || TLAlert::shownCancelButton(running)) return false;
  for (const auto& child : running->getChildren()) {
    if (const auto* game = dynamic_cast<const StartScene*>(child.get())) return !game->getIsGameOver();
  }
  return false;
}

void leaveForeground(GameInput& input) {
  if (isGameInPlay(eng::Director::shared()->getRunningScene())) input.pressKey(GameKey::Back);
  input.enterBackground();
}

}  // namespace tumbleroo::core
