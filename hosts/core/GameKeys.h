#pragma once
// The one door through which a host's keys reach the game. Each press becomes a tap where the
// key's button is on the running scene (KeyTargets.h), delivered with the next frame like any
// finger; Quit is the host's to act on. A recorder listens here; a replay presses the same keys
// again at the same frames.
#include <functional>

#include "hosts/core/FrameDriver.h"
#include "hosts/core/GameKey.h"

namespace tumbleroo::core {

class GameKeys {
 public:
  explicit GameKeys(FrameDriver& frames) : frames_(frames) {}

  // Hears every press, before it acts.
  using Listener = std::function<void(GameKey)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // Presses the key on the scene running now.
  void press(GameKey key);

 private:
  FrameDriver& frames_;
  Listener listener_;
};

}  // namespace tumbleroo::core
