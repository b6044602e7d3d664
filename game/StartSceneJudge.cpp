// The tap half of the game scene: the tap filter, the judging window, grades and the hit effects.
#include "TXLibrary/layers/TUSize.h"
#include "app/TXManagerAudio.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/DisplayLayer.h"
#include "game/GameObserver.h"
#include "game/MakeNodeLayer.h"
#include "game/StampLayer.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXSpriteHero.h"

using namespace eng;

namespace {
constexpr int kStampLayerZ = 1073741823;
constexpr int kFirstStampTag = 10;
constexpr int kLastStampTag = 14;

// The points multiplier for a run of grade 1 hits. adjudicate raises combo before asking, so the
// third such hit in a row is the first to pay double.
int comboTier(int combo) {
  if (combo >= 20) return 4;
  if (combo >= 10) return 3;
  if (combo >= 3) return 2;
  return 1;
}

// Adds in double and stores back as float, as every multiplier change does.
float addAsDouble(float value, double delta) {
  return static_cast<float>(static_cast<double>(value) + delta);
}
float divideAsDouble(float value, double divisor) {
  return static_cast<float>(static_cast<double>(value) / divisor);
}
}  // namespace

void StartScene::touchesBegan(const TouchSet& touches) {
  if (touches.empty()) return;
  const Point p = touches.front()->getLocation();
  GameObserver* observer = getObserver();
  const bool filtered = (isStampMode && p.x < 100) || isTouchLocked;
  // Reported before the filter returns, so the observer hears of ignored taps as well.
  if (observer) observer->onTap(p.x, p.y, !filtered);
  if (filtered) return;

  isTouchLocked = true;
  // Every accepted tap locks, even one that hits nothing. The delay is in scheduler time, so the
  // slow motion of a top-grade hit stretches it from 0.5 s to about 0.66 s.
  schedule(&StartScene::touchDelay, 0.5f);
  hero->swing();

  tapTimingX = timingPosition.x;
  tapFrontX = timingPosition.x + judgeWindow;
  tapBackX = timingPosition.x - judgeWindow;

  // Newest to oldest: a later (older) match replaces an earlier one.
  Sprite* front = nullptr;
  Sprite* back = nullptr;
  const auto& targets = targetLane->getNodeBatch()->getChildren();
  for (std::size_t i = targets.size(); i-- > 0;) {
    auto* target = static_cast<Sprite*>(targets[i].get());
    const float x = target->getPositionX();
    if (tapTimingX < x && x < tapFrontX) {
      front = target;
    } else if (tapBackX < x && x < tapTimingX) {
      back = target;
    }
  }
  // At most one target is judged per tap, and one ahead of the timing point wins over one behind
  // it. Hiding it is what marks it as hit: this test then refuses it a second time, and
  // findCurrentTarget picks it out.
  if (front && !isHitStop && front->isVisible()) {
    front->setVisible(false);
    adjudicate(front->getPositionX() - tapTimingX, front);
    // adjudicate may have changed both factors, so the speed is worked out after it; this also
    // ends the slowdown of the zone at once.
    gameSpeed = gameSpeedFloat * currentGameSpeed;
  } else if (back && !isHitStop && back->isVisible()) {
    back->setVisible(false);
    adjudicate(tapTimingX - back->getPositionX(), back);
    gameSpeed = gameSpeedFloat * currentGameSpeed;
  }
}

void StartScene::touchDelay(float) {
  unschedule(&StartScene::touchDelay);
  isTouchLocked = false;
}

void StartScene::adjudicate(float d, Sprite* target) {
  TXManagerAudio::shared()->playEffectType(TXManagerAudio::kEffectHammer);
  shakyEffect();

  // Scaled before the division, so whole and half-point distances give exact percents in float
  // (30 points: 40 %; dividing first gives 39.999996 and so 39).
  const int percent = static_cast<int>(d * (-100.0f) / judgeWindow + 100.0f);

  bool openedStamp = false;
  const int tag = target->getTag();
  if (tag >= kFirstStampTag && tag <= kLastStampTag && !isStampMode) {
    StampLayer* stamp = StampLayer::node();
    stamp->setContentSize({50, TUSize::winSize().height});
    stamp->setDelegate(this);
    stamp->setAnchorPoint({0, 0});
    stamp->setPosition(0, 0);
    addChild(stamp, kStampLayerZ);
    isStampMode = true;
    openedStamp = true;
    // Needs the delegate set above. The grade is applied further down, so the items fly at the
    // multiplier from before this hit.
    stamp->startStamp(tag);
  }

  // Each bound is a float quotient of the window; each test is strict.
  const float w = judgeWindow;
  int grade = 5;
  // Stops at the first bound that d is under, so the divisors must run from largest to smallest,
  // or a looser grade would hide a stricter one. A d under none of them stays at grade 5.
  for (int g = 1; g < 5; ++g) {
    if (d < w / kGradeDivisors[g - 1]) {
      grade = g;
      break;
    }
  }
  // Both tables are indexed by grade, which starts at 1, so slot 0 is never read.
  static constexpr double kParticleDivisor[] = {1.0, 1.0, 1.2, 1.4, 1.6, 1.8};
  static constexpr double kSpeedChange[] = {0, 0.02, 0.05, 0.1, 0.15, 0.2};
  const float baseParticles = 100, baseSize = 12, baseDuration = 0.4f;
  if (grade == 1) {
    debrisBurst->setTotalParticles(static_cast<unsigned>(baseParticles));
    debrisBurst->setEndSize(baseSize);
    debrisBurst->setStartSize(baseSize);
    debrisBurst->setDuration(baseDuration);
    // The very best timing lowers the multiplier; other top-grade hits raise it a little.
    currentGameSpeed = addAsDouble(currentGameSpeed, d < w / kGradeDivisors[0] / 5 ? -0.03 : kSpeedChange[1]);
    isHitStop = true;
    // runLoop ignores the frame time, so the scheduler's time scale can't slow the targets; this
    // lower speed per frame does. effectEnd restores it.
    gameSpeedFloat = 0.3f;
    hitEffect(1);
    combo += 1;
  } else {
    const double divisor = kParticleDivisor[grade];
    // Weaker hits throw fewer, smaller stones for a shorter time: grade 2 gives 50 stones of size
    // 10, grade 5 gives 20 of about 6.7.
    debrisBurst->setTotalParticles(static_cast<unsigned>(baseParticles / static_cast<float>(grade)));
    debrisBurst->setEndSize(divideAsDouble(baseSize, divisor));
    debrisBurst->setStartSize(divideAsDouble(baseSize, divisor));
    debrisBurst->setDuration(divideAsDouble(baseDuration, divisor));
    currentGameSpeed = addAsDouble(currentGameSpeed, kSpeedChange[grade]);
    combo = 0;
  }
  debrisBurst->resetSystem();
  // The best timing at a multiplier of 1 would give 0.97; the floor keeps it at 1.
  if (currentGameSpeed < 1.0f) currentGameSpeed = 1.0f;

  const int tier = comboTier(combo);
  if (combo > 0) hud->setCombo(combo, tier);
  hud->setPercentScore(percent);
  hud->setSpeedLabel(currentGameSpeed);

  // The integer division makes points go in steps of 8: 87 percent gives 21 * 8 = 168, and 100
  // percent gives 200. A tier of 2 adds 336 for the former.
  const int points = (percent / 4) * 8;
  totalScore += points * tier;
  if (GameObserver* observer = getObserver()) {
    observer->onJudge({d, grade, percent, points, tier, combo, currentGameSpeed, totalScore, openedStamp});
  }
  hud->setTotalScore(totalScore, points);
  scoreBar->setScore(totalScore);
  hero->setSpeed(currentGameSpeed);
}

void StartScene::setAddScore(int points) {
  // The fraction is cut off. A stamp item's 120 points at a multiplier of 1.5 add 180; the combo
  // tier plays no part.
  const int added = static_cast<int>(static_cast<float>(points) * currentGameSpeed);
  totalScore += added;
  if (GameObserver* observer = getObserver()) observer->onBonus(added, totalScore);
  hud->setTotalScore(totalScore, added);
  scoreBar->setScore(totalScore);
}

// StopGrid has to come last, or the layer would go on being drawn through the effect's grid.
void StartScene::shakyEffect() {
  auto* shake = Shaky3D::create(0.2f, 40, 35, 2, false);
  runAction(Sequence::create(
      {shake, ReverseTime::create(Shaky3D::create(0.2f, 40, 35, 2, false)), StopGrid::create()}));
}

void StartScene::hitEffect(int kind) {
  Director::shared()->getScheduler()->setTimeScale(0.3f);
  if (kind == 1) {
    // Counted in the slowed time set above, so 0.07 s last about 0.23 s for the player.
    schedule(&StartScene::effectEnd, 0.07f);
    hitBurst->resetSystem();
  }
}

// Undoes together what a top-grade hit set: judging and zooming out resume, and runLoop takes up
// the normal lane speed again.
void StartScene::effectEnd(float) {
  unschedule(&StartScene::effectEnd);
  isHitStop = false;
  gameSpeedFloat = kLaneSpeed;
  Director::shared()->getScheduler()->setTimeScale(1.0f);
}
