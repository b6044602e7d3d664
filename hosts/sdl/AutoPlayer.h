#pragma once
// Plays by itself for --autoplay-frames: presses the menu's start button, taps the lane at
// random moments (its own generator, never the game's) and presses retry after each game.
#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace tumbleroo::sdl {

class AutoPlayer {
 public:
  explicit AutoPlayer(std::uint32_t seed = 1) : state_(seed ? seed : 1) {}

  // Where to tap (design points) before the coming frame, given the running scene; none: no tap.
  std::optional<eng::Point> plan(eng::Scene* running);
  int taps() const { return taps_; }

 private:
  std::uint32_t nextRandom();
  std::optional<eng::Point> planMenu(eng::Scene* running);
  std::optional<eng::Point> planGame();

  eng::Ref<eng::Scene> scene_;  // the scene being counted, held so that its address stays its own
  long sceneFrame_ = 0;
  long nextLaneTap_ = 0;
  std::uint32_t state_;
  int taps_ = 0;
};

}  // namespace tumbleroo::sdl
