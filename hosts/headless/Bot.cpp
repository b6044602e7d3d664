#include "hosts/headless/Bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "game/MakeNodeLayer.h"
#include "game/StampLayer.h"
#include "game/StartScene.h"

using namespace eng;

namespace tumbleroo::headless {

namespace {
constexpr Point kTapPoint{400, 160};
// The random bot taps between this far behind and this far ahead of the timing point.
constexpr float kRandomBehind = -25;
constexpr float kRandomAhead = 55;
// Stamp items are collected only inside the left strip.
constexpr float kStampStripX = 100;
constexpr int kItemTouchId = 1;
}  // namespace

Bot::Bot(const SimOptions& options)
    : tapFrames_(options.tapFrames.begin(), options.tapFrames.end()),
      fixedOffset_(options.botOffset),
      random_(options.botRandom.has_value() && !options.botSpread),
      spread_(options.botSpread),
      stop_(options.botStop),
      stamps_(options.botStamps) {
  // Xorshift needs a nonzero state.
  if (options.botRandom) state_ = *options.botRandom * 2654435761u + 1u;
  if (state_ == 0) state_ = 1;
}

void Bot::newGame() {
  offsetTarget_.reset();
  tappedTarget_.reset();
  tappedItems_.clear();
}

std::uint32_t Bot::nextRandom() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float Bot::nextNormal() {
  // Box-Muller; the first uniform is kept off 0 so its logarithm is finite.
  const double u1 = (nextRandom() + 1.0) / 4294967297.0;
  const double u2 = nextRandom() / 4294967296.0;
  return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2));
}

float Bot::offsetFor(Node* target) {
  if (fixedOffset_) return *fixedOffset_;
  if (offsetTarget_.get() != target) {
    offsetTarget_ = target;
    if (spread_) {
      offset_ = *spread_ * nextNormal();
    } else {
      offset_ =
          kRandomBehind + (kRandomAhead - kRandomBehind) * static_cast<float>(nextRandom() / 4294967296.0);
    }
  }
  return offset_;
}

void Bot::plan(StartScene* game, long frame, core::FrameDriver& host) {
  // A bot that never misses would play for ever: past its stop it lets the next target by.
  if (stop_ && frame >= *stop_) return;
  if (tapFrames_.count(frame)) host.tap(kTapPoint);
  if (stamps_ && game->getIsStampMode()) planStampItems(game, host);
  if (!fixedOffset_ && !random_ && !spread_) return;

  // The current target: the oldest unhit one that has not yet left the judging window.
  const float timingX = game->getTimingPosition().x;
  Node* current = nullptr;
  for (const auto& target : game->getTargetLane()->getNodeBatch()->getChildren()) {
    if (target->isVisible() && target->getPositionX() > timingX - 50) {
      current = target.get();
      break;
    }
  }
  if (!current || current == tappedTarget_.get()) return;
  if (current->getPositionX() - timingX <= offsetFor(current)) {
    tappedTarget_ = current;
    host.tap(kTapPoint);
  }
}

void Bot::planStampItems(StartScene* game, core::FrameDriver& host) {
  for (const auto& child : game->getChildren()) {
    auto* stamp = dynamic_cast<StampLayer*>(child.get());
    if (!stamp || !stamp->getZoneSprite()) continue;
    for (const auto& item : stamp->getZoneSprite()->getChildren()) {
      const Point p = item->getPosition();
      const bool done = std::any_of(tappedItems_.begin(), tappedItems_.end(),
                                    [&](const Ref<Node>& n) { return n.get() == item.get(); });
      if (done || p.x >= kStampStripX || p.x < 0) continue;
      tappedItems_.push_back(item);
      host.tap(p, kItemTouchId);
      return;  // one item per frame, as a finger would
    }
  }
}

}  // namespace tumbleroo::headless
