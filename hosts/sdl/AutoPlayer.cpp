#include "hosts/sdl/AutoPlayer.h"

#include "TXLibrary/menu/TXMainScene.h"
#include "game/StartScene.h"
#include "hosts/core/SceneLayers.h"

namespace tumbleroo::sdl {

namespace {
// The menu bar's start button, the result panel's retry button and a spot on the lane.
constexpr eng::Point kStartButton{97, 75};
constexpr eng::Point kRetryButton{346, 92};
constexpr eng::Point kLane{400, 160};
// Frames into a menu before its button is pressed (the bar slides in first), and between tries.
constexpr long kMenuWait = 60;
constexpr long kMenuRetry = 120;
constexpr long kLaneGapMin = 15;
constexpr long kLaneGapSpread = 30;
}  // namespace

using core::layerOf;

std::uint32_t AutoPlayer::nextRandom() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

std::optional<eng::Point> AutoPlayer::planMenu(eng::Scene* running) {
  TXMainScene* menu = layerOf<TXMainScene>(running);
  if (!menu || sceneFrame_ < kMenuWait || (sceneFrame_ - kMenuWait) % kMenuRetry != 0) return std::nullopt;
  return menu->getMode() == TXMainScene::kModeResult ? kRetryButton : kStartButton;
}

std::optional<eng::Point> AutoPlayer::planGame() {
  if (sceneFrame_ < nextLaneTap_) return std::nullopt;
  nextLaneTap_ = sceneFrame_ + kLaneGapMin + static_cast<long>(nextRandom() % kLaneGapSpread);
  return kLane;
}

std::optional<eng::Point> AutoPlayer::plan(eng::Scene* running) {
  if (scene_.get() != running) {
    scene_ = running;
    sceneFrame_ = 0;
    nextLaneTap_ = kLaneGapMin;
  }
  const auto tap = layerOf<StartScene>(running) ? planGame() : planMenu(running);
  ++sceneFrame_;
  if (tap) ++taps_;
  return tap;
}

}  // namespace tumbleroo::sdl
