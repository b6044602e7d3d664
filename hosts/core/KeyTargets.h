#pragma once
// Where a key taps on the running scene: on the button it stands for, so a key does exactly what
// that button does with a finger, and whatever blocks a finger blocks the key too.
//
// Tap:  the lane in a game (right of the bonus strip); the home menu's start button, the result
//       panel's retry, the pause scene's resume.
// Back: the Cancel of a dialog on any scene; the pause button in a game; resume on the pause
//       scene; on the main scene the result panel's menu button, or the settings button while
//       the settings column is out, the back button in help and more games, the friends or shop
//       button while that panel is open.
#include <optional>

#include "engine/base/Geometry.h"
#include "hosts/core/GameKey.h"

namespace eng {
class Scene;
}

namespace tumbleroo::core {

// The lane point a key's tap hits in a game, design points: the point the replay tool taps.
inline constexpr eng::Point kLaneTap{400, 160};

// The design point the key taps on the running scene; none where it has nothing to do (and
// always for Quit, which is the host's).
std::optional<eng::Point> whereKeyTaps(GameKey key, eng::Scene* running);

}  // namespace tumbleroo::core
