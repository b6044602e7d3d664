/*
 * Builds the playing scene and runs its frame loop, in which one target's position drives the
 * zoom, the scroll speed and the end of the game. init sets everything up and hands over to
 * introStart, whose timer leads to gameStart, and only then do frames count. The tap half changes
 * gameSpeedFloat, currentGameSpeed and isHitStop; runLoop reads them each frame to work out
 * gameSpeed, which the targets and grounds follow. A target that gets past the timing point
 * without being hit leads to gameOver, which passes the result on to the next scene.
 */
#include "game/StartScene.h"

#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "app/TXManagerAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Containers.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/DisplayLayer.h"
#include "game/GameObserver.h"
#include "game/GroundLayer.h"
#include "game/MakeNodeLayer.h"
#include "game/StampLayer.h"
#include "game/TXDisplayScore.h"
#include "game/TXSpriteHero.h"

using namespace eng;

namespace {
// Borrowed, not owned: nothing here deletes it, so whoever sets it must keep it alive or set null
// again.
GameObserver* g_observer = nullptr;
constexpr int kHitBurstZ = 10;
}  // namespace

void StartScene::setObserver(GameObserver* observer) {
  g_observer = observer;
}
GameObserver* StartScene::getObserver() {
  return g_observer;
}

Scene* StartScene::scene() {
  Scene* scene = Scene::create();
  auto* layer = new StartScene();
  layer->init();  // the layer is added in whatever state init left it
  scene->addChild(layer);
  // new left one reference and addChild took its own, so this release makes the scene the sole
  // owner.
  layer->release();
  return scene;
}

// The stone burst shared by the debris at the timing point (the stamp layer builds its own).
ParticleSystem* StartScene::makeStoneBurst() {
  // Drop any cached copy so the texture is loaded fresh for this system.
  TextureCache::shared()->addImage("particle_stone.png");
  TextureCache::shared()->removeTextureForKey("particle_stone.png");
  ParticleSystem* burst = ParticleSystem::createQuad(100);
  burst->setTexture(TextureCache::shared()->addImage("particle_stone.png"));
  burst->setDuration(0.4f);
  burst->setGravity({-1671, 0});
  burst->setAngle(0);
  burst->setAngleVar(360);
  burst->setRadialAccel(0);
  burst->setRadialAccelVar(0);
  burst->setSpeed(255);
  burst->setSpeedVar(0);
  burst->setLife(0.5f);
  burst->setLifeVar(0.4f);
  burst->setStartSpin(90);
  burst->setStartSpinVar(90);
  burst->setEndSpin(360);
  burst->setEndSpinVar(360);
  // Reads back the life, so it has to follow setLife: 100 particles over 0.5 s give 200 a second,
  // about 80 in a burst of 0.4 s.
  burst->setEmissionRate(static_cast<float>(burst->getTotalParticles()) / burst->getLife());
  burst->setStartColor({0.9f, 0.9f, 0.9f, 1.0f});
  burst->setStartColorVar({0.1f, 0.1f, 0.1f, 0.1f});
  burst->setEndColor({0.9f, 0.9f, 0.9f, 1.0f});
  burst->setEndColorVar({0.1f, 0.1f, 0.1f, 0.1f});
  burst->setStartSize(12);
  burst->setStartSizeVar(0);
  burst->setEndSize(12);
  burst->setEndSizeVar(0);
  burst->setBlendAdditive(false);
  return burst;
}

bool StartScene::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  combo = 0;
  isGameOver = isHitStop = isStampMode = isTouchLocked = false;
  baseScale = 0.5f;

  const Size win = TUSize::winSize();
  playLayer = Layer::create();
  playLayer->setAnchorPoint({0.3f, 0});
  playLayer->setPosition(0, 0);
  playLayer->setScale(baseScale);
  addChild(playLayer);

  zoom = 0.1f;
  zoomDecay = 0.02f;
  speedDrop = kLaneSlowdown;
  zoomFactor = 1.0f;

  timingPosition = {playLayer->getAnchorPoint().x * win.width, 40};
  zoneOffset = 70;
  // On a screen 480 points wide the timing x is 144 and the zone runs from 214 to 514.
  zoneStart = timingPosition.x + zoneOffset;
  zoneLength = 300;
  zoneEnd = zoneStart + zoneLength;
  judgeWindow = kJudgeWindow;

  farGround = GroundLayer3::node();
  farGround->setPosition(0, -30);
  farGround->setDelegate(this);
  farGround->setRatio(0.15f);
  playLayer->addChild(farGround);
  groundDust = GroundParticle::node();
  playLayer->addChild(groundDust);
  middleGround = GroundLayer2::node();
  middleGround->setDelegate(this);
  middleGround->setRatio(0.3f);
  playLayer->addChild(middleGround);
  nearGround = GroundLayer1::node();
  nearGround->setDelegate(this);
  nearGround->setRatio(1.0f);
  playLayer->addChild(nearGround);

  debrisBurst = makeStoneBurst();
  debrisBurst->setPosition(timingPosition.x, timingPosition.y + 20);
  addChild(debrisBurst);
  debrisBurst->stopSystem();

  hero = TXSpriteHero::node();
  hero->setAnchorPoint({0, 0});
  hero->setScale(0.75f);
  hero->setPosition(timingPosition.x - 36, 20);
  playLayer->addChild(hero);

  hitBurst = ParticleSystem::createExplosion();
  hitBurst->setTexture(TextureCache::shared()->addImage("particle_stone.png"));
  hitBurst->setLife(0.3f);
  hitBurst->setLifeVar(0.5f);
  hitBurst->setSpeed(300);
  hitBurst->setStartColor({0.9f, 0.9f, 0.9f, 1.0f});
  hitBurst->setStartColorVar({0.1f, 0.1f, 0.1f, 0.1f});
  hitBurst->setEndColor({0.9f, 0.9f, 0.9f, 1.0f});
  hitBurst->setEndColorVar({0.1f, 0.1f, 0.1f, 0.1f});
  hitBurst->setPosition(160, 60);
  addChild(hitBurst, kHitBurstZ);
  hitBurst->stopSystem();

  targetLane = MakeNodeLayer::node();
  targetLane->setDelegate(this);
  playLayer->addChild(targetLane);

  hud = DisplayLayer::node();
  hud->initWithStartDelegate(this);
  hud->setAnchorPoint({0, 0});
  hud->setPosition(0, -57);
  addChild(hud);

  scoreBar = TXDisplayScore::node();
  scoreBar->setAnchorPoint({0, 0});
  scoreBar->setPosition(0, -57);
  addChild(scoreBar);

  currentGameSpeed = 1.0f;
  totalScore = 0;
  gameSpeedFloat = kLaneSpeed;
  gameSpeed = gameSpeedFloat;

  schedule(&StartScene::runLoop);
  introStart();
  return true;
}

void StartScene::onEnter() {
  Layer::onEnter();
  TXManagerAudio::shared()->playBackgroundMusicType(TXManagerAudio::kMusicInGame);
  TXNotificationCenter::shared()->setActivitySceneDelegate(this);
}

void StartScene::onExit() {
  Layer::onExit();
  TXManagerAudio::shared()->stopBackgroundMusic();
  // The scheduler is shared by all scenes. Leaving during a hit's slow motion, before effectEnd
  // has run, would otherwise slow down the next scene too.
  Director::shared()->getScheduler()->setTimeScale(1.0f);
}

void StartScene::introStart() {
  // init has already scheduled the loop. It has to pause here, because runLoop sets the play
  // field's scale and would fight the zoom action below.
  unschedule(&StartScene::runLoop);
  playLayer->setScale(5);
  // Ends at 0.5 + 0.1 = 0.6, the scale that runLoop computes from the starting zoom of 0.1, so the
  // picture doesn't jump when the loop takes over.
  playLayer->runAction(EaseOut::create(ScaleTo::create(0.8f, baseScale + 0.1f), 1.8f));
  targetLane->stop();
  schedule(&StartScene::gameStart, 0.8f);
}

void StartScene::gameStart(float) {
  // schedule repeats at its interval, so without this the lane would be started again every 0.8 s.
  unschedule(&StartScene::gameStart);
  schedule(&StartScene::runLoop);
  targetLane->start();
}

// A hidden target is one that touchesBegan has judged. With the children hidden, hidden, visible,
// the second is returned, so while a hit target stays in the batch the next one neither zooms the
// field nor counts as missed. Null when there are no targets.
Sprite* StartScene::findCurrentTarget() const {
  const auto& targets = targetLane->getNodeBatch()->getChildren();
  if (targets.empty()) return nullptr;
  // The newest hidden target (the last one hit, still scrolling away), else the oldest target.
  for (std::size_t i = targets.size(); i-- > 0;) {
    if (!targets[i]->isVisible()) return static_cast<Sprite*>(targets[i].get());
  }
  return static_cast<Sprite*>(targets.front().get());
}

void StartScene::runLoop(float) {
  Sprite* current = findCurrentTarget();
  if (!current) return;
  const float x = current->getPositionX();
  if (x > zoneStart && x < zoneEnd) {
    // t grows from 0 at the far end of the zone to 1 at its near end. Halfway, t is 0.5, and a
    // zoom of 0.1 moves a tenth of the gap to 0.14, for a scale of 0.64. The step is per frame,
    // whatever the frame time.
    const float t = 1 - (x - zoneStart) / zoneLength;
    // The lag is computed in double and stored back as float.
    zoom = static_cast<float>(zoom + (t - zoom) * 0.1);
    playLayer->setScale(baseScale + zoom * zoomFactor);
    groundDust->setSpeedPer(1 - zoom);
    gameSpeed = (gameSpeedFloat - speedDrop * t) * currentGameSpeed;
    hero->setSpeed((currentGameSpeed - t) + 0.3f);
  } else if (current->isVisible()) {
    // With the timing x at 144, a target counts as missed below 124. Until then this branch leaves
    // gameSpeed alone, so the slowed speed from the zone lasts up to the hit. isGameOver keeps the
    // end from being reported twice.
    if (x < timingPosition.x - 20 && !isGameOver) {
      isGameOver = true;
      if (g_observer) {
        g_observer->onGameOver(totalScore, x, scoreBar->getPersonalHighScoreCheck(),
                               scoreBar->getAllTimeHighScoreCheck());
      }
      gameOver();
    }
  } else {
    gameSpeed = gameSpeedFloat * currentGameSpeed;
    // The field zooms back out by 0.02 a frame, but holds still during a hit stop. The test comes
    // before the step, so zoom can settle slightly below 0.
    if (zoom > 0 && !isHitStop) {
      zoom = zoom - zoomDecay;
      playLayer->setScale(baseScale + zoom * zoomFactor);
    }
  }
}

void StartScene::gameOver() {
  logf("[gameOver] yourScore : %d", totalScore);
  Dictionary* result = Dictionary::create();
  // Every value goes in as text, the two flags as "1" or "0", so a reader has to compare strings.
  result->set("your_score", String::create(std::to_string(totalScore)));
  result->set("personal_score", String::create(scoreBar->getPersonalHighScoreCheck() ? "1" : "0"));
  result->set("all_time_score", String::create(scoreBar->getAllTimeHighScoreCheck() ? "1" : "0"));
  if (g_observer) g_observer->onResult(*result);
  Director::shared()->replaceScene(TXMainScene::sceneWithMode(TXMainScene::kModeResult, result));
}
