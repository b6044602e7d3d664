#pragma once
// Decides, before each frame of a game, where a player would tap.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/headless/SimOptions.h"

class StartScene;

namespace tumbleroo::headless {

class Bot {
 public:
  explicit Bot(const SimOptions& options);
  // Queues on the host the taps of the coming frame (`frame`: frames since the game scene entered).
  void plan(StartScene* game, long frame, core::FrameDriver& host);
  // A new game scene: forget the targets of the last one.
  void newGame();

 private:
  // The bot's own generator (never the game's): 32-bit xorshift, deterministic everywhere.
  std::uint32_t nextRandom();
  float offsetFor(eng::Node* target);
  void planStampItems(StartScene* game, core::FrameDriver& host);

  std::set<long> tapFrames_;
  // A normal draw (mean 0, spread 1) from the bot's generator.
  float nextNormal();

  std::optional<float> fixedOffset_;
  bool random_ = false;
  std::optional<float> spread_;
  std::optional<long> stop_;
  std::uint32_t state_ = 1;
  bool stamps_ = false;
  eng::Ref<eng::Node> offsetTarget_;
  float offset_ = 0;
  eng::Ref<eng::Node> tappedTarget_;
  std::vector<eng::Ref<eng::Node>> tappedItems_;
};

}  // namespace tumbleroo::headless
