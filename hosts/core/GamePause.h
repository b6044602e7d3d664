#pragma once
// When a host pauses a game for the player, as a phone does for the app: leaving the foreground
// in a game in play presses its pause button first, so the pause scene is up when the player
// comes back; on any other scene only the background pauses the director. Every host that can
// leave the foreground (the desktop window, the browser's tab) goes through here.
#include <optional>

#include "hosts/core/GameInput.h"

namespace eng {
class Scene;
}

namespace tumbleroo::core {

// A game is in play: its scene runs, it is not over, and no dialog is over it.
bool isGameInPlay(eng::Scene* running);

// The key that pauses a game in play or resumes a paused one, as a controller's Start button
// does: Back (the pause button, or the pause scene's resume); none on any other scene.
std::optional<GameKey> pauseOrResumeKey(eng::Scene* running);

// Presses the pause button of a game in play (the Back key, through the door, so a recording
// holds the press and its replay makes it again; once, however often the app leaves before the
// next frame), then sends the application to the background.
void leaveForeground(GameInput& input);

}  // namespace tumbleroo::core
