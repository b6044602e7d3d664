#pragma once
// The score race bar across the top of the game screen: the running score against the personal
// best, the all-time best and the friends shown in the race; also the invisible pause button.
#include <string>

#include "engine/base/Containers.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/RaceField.h"

namespace eng {
class MenuItem;
class ParticleSystem;
class Sprite;
class Texture;
}  // namespace eng
class TXSpriteGlobe;

class TXDisplayScore : public eng::Layer {
 public:
  // Banner kinds of acrossEffect.
  static constexpr int kAcrossPersonal = 100;
  static constexpr int kAcrossFriend = 101;
  // Tag kinds of labelAnimationPosition.
  static constexpr int kTagMyBest = 1001;
  static constexpr int kTagWorldBest = 1002;
  static constexpr int kBannerZ = 2147483646;
  // Banners one change of the score shows at most; past them the friends still fall and are
  // reported, without a banner. A hit adds at most 800 points (a top grade in the longest
  // combo), and no ordinary friends list has twenty friends within that; twenty banners
  // dropping onto one spot at once already lie twenty deep.
  static constexpr int kMostBannersPerChange = 20;

  static TXDisplayScore* node();
  bool init() override;
  // Moves the race forward to the new total (points).
  void setScore(int score);
  bool getPersonalHighScoreCheck() const { return passedPersonal; }
  bool getAllTimeHighScoreCheck() const { return passedAllTime; }
  // The invisible pause button: pushes the pause scene over the game.
  void onPause(eng::Object* sender);

  // Read access for tests and tools.
  bool getBestsAvailable() const { return bestsAvailable; }
  eng::MenuItem* getPauseButton() const { return pauseButton; }
  eng::Sprite* getPersonalArrow() const { return personalArrow; }
  eng::Sprite* getCurrentArrow() const { return currentArrow; }
  // Points of bar per percent of the all-time best.
  float getMaxPositionPer() const { return maxPositionPer; }
  eng::Array* getFriendEntries() const { return friendEntries.get(); }
  TXSpriteGlobe* getGlobe() const { return globe; }

 private:
  void loadFriendsScore();
  void startDelay(float dt);
  // setScore's steps for one change of the score.
  void moveRace(int score);
  void passPersonalBest(int score);
  void passFriends(int score);
  void acrossEffect(int kind, const std::string& text, bool confetti);
  // Paper confetti for a banner: the banners of one change of the score share one system, so
  // its picture is loaded afresh and its particles run once per change, however many fall.
  void addConfetti();
  void labelAnimationPosition(eng::Point point, const std::string& text, int kind);
  // Puts a racing friend's mark on the bar, with its name when the race starts.
  void showFriend(RaceField::Friend& racer, bool withName);
  void friendAnimationWithInfoDic(eng::Dictionary* entry, eng::Point point);
  void friendLabelAnimationWithInfoDic(eng::Dictionary* entry);
  // Where a friend's mark stands on the bar (points) for its score as placed.
  float markX(float value) const;

  bool bestsAvailable = false;
  int personalHighScore = 0;
  int allTimeHighScore = 0;
  eng::Rect barRect{20, 320, 400, 30};
  float maxPositionPer = 4;
  int scoreOffset = 0;
  float currentPer = 0;
  float personalPer = 0;
  bool passedPersonal = false;
  bool passedAllTime = false;
  eng::MenuItem* pauseButton = nullptr;
  eng::Layer* barLayer = nullptr;
  eng::Sprite* barBackground = nullptr;
  eng::Sprite* personalArrow = nullptr;
  eng::Sprite* currentArrow = nullptr;
  eng::Point arrowStart;
  eng::Point worldBestPoint;
  eng::Ref<eng::Array> friendEntries;
  RaceField raceField;
  // "gc_bar_arrow.png", looked up once: a long list brings thousands of marks onto the bar.
  eng::Ref<eng::Texture> markPicture;
  // The change of the score being handled: the banners it started, those left unshown past
  // kMostBannersPerChange, and the confetti system they share (a child of the layer).
  struct ScoreChange {
    int banners = 0;
    int unshown = 0;
    eng::ParticleSystem* confetti = nullptr;
  };
  ScoreChange change;
  TXSpriteGlobe* globe = nullptr;
};
