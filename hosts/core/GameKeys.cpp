/*
 * Tells the listener of a press, then queues a tap if the key has a target, so even Quit is heard.
 */
#include "hosts/core/GameKeys.h"

#include "engine/scene/Director.h"
#include "hosts/core/KeyTargets.h"

namespace tumbleroo::core {

void GameKeys::press(GameKey key) {
  if (listener_) listener_(key);
  if (const auto point = whereKeyTaps(key, eng::Director::shared()->getRunningScene())) frames_.tap(*point);
}

}  // namespace tumbleroo::core
