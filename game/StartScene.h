#pragma once
// The layer that plays one game: the zooming play field, the frame loop that watches the
// nearest target, and the tap judge.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/GameTuning.h"

namespace eng {
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace eng
class DisplayLayer;
class TXDisplayScore;
class TXSpriteHero;
class MakeNodeLayer;
class GroundParticle;
class GroundLayer1;
class GroundLayer2;
class GroundLayer3;
class GameObserver;

class StartScene : public eng::Layer {
 public:
  static eng::Scene* scene();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  void introStart();
  void gameStart(float dt);
  // The frame loop; the frame time is ignored.
  void runLoop(float dt);
  void gameOver();

  // Points per frame that every target and the grounds move.
  float getGameSpeed() const { return gameSpeed; }
  float getCurrentGameSpeed() const { return currentGameSpeed; }
  eng::Point getTimingPosition() const { return timingPosition; }
  void setIsStampMode(bool on) { isStampMode = on; }

  // Tap half.
  void touchesBegan(const eng::TouchSet& touches) override;
  void touchDelay(float dt);
  // d: positive distance in points between the target's x and the timing x.
  void adjudicate(float d, eng::Sprite* target);
  void setAddScore(int points);
  void shakyEffect();
  void hitEffect(int kind);
  void effectEnd(float dt);

  // Read access for tools and tests.
  MakeNodeLayer* getTargetLane() const { return targetLane; }
  eng::Layer* getPlayLayer() const { return playLayer; }
  DisplayLayer* getHud() const { return hud; }
  TXDisplayScore* getScoreBar() const { return scoreBar; }
  TXSpriteHero* getHero() const { return hero; }
  float getZoom() const { return zoom; }
  int getTotalScore() const { return totalScore; }
  int getCombo() const { return combo; }
  bool getIsHitStop() const { return isHitStop; }
  bool getIsStampMode() const { return isStampMode; }
  bool getIsTouchLocked() const { return isTouchLocked; }
  bool getIsGameOver() const { return isGameOver; }
  float getZoneStart() const { return zoneStart; }
  float getZoneEnd() const { return zoneEnd; }

  // One observer (the replay tool) may watch what the game decides; none in the app.
  static void setObserver(GameObserver* observer);
  static GameObserver* getObserver();

 private:
  friend class StampLayer;  // builds its collection burst from the same stone burst
  eng::Sprite* findCurrentTarget() const;
  static eng::ParticleSystem* makeStoneBurst();

  DisplayLayer* hud = nullptr;
  TXDisplayScore* scoreBar = nullptr;
  TXSpriteHero* hero = nullptr;
  MakeNodeLayer* targetLane = nullptr;
  GroundParticle* groundDust = nullptr;
  GroundLayer3* farGround = nullptr;
  GroundLayer2* middleGround = nullptr;
  GroundLayer1* nearGround = nullptr;
  eng::Layer* playLayer = nullptr;
  float zoom = 0.1f;
  float baseScale = 0.5f;
  float zoomFactor = 1.0f;
  float zoomDecay = 0.02f;
  float speedDrop = kLaneSlowdown;
  eng::Point timingPosition;
  float zoneOffset = 70;
  float zoneStart = 0;
  float zoneLength = 300;
  float zoneEnd = 0;
  float judgeWindow = kJudgeWindow;
  float tapTimingX = 0, tapFrontX = 0, tapBackX = 0;
  float gameSpeed = kLaneSpeed;
  int totalScore = 0;
  float gameSpeedFloat = kLaneSpeed;
  float currentGameSpeed = 1.0f;
  eng::ParticleSystem* debrisBurst = nullptr;
  eng::ParticleSystem* hitBurst = nullptr;
  bool isGameOver = false;
  bool isHitStop = false;
  bool isStampMode = false;
  bool isTouchLocked = false;
  int combo = 0;
};
