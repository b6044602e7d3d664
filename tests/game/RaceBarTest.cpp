#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextNode.h"
#include "game/GameObserver.h"
#include "game/RaceField.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXSpriteGlobe.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/FrameCount.h"
#include "tests/game/StageTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

struct Race {
  std::string kind;
  std::string name;
  bool confetti;
  bool operator==(const Race&) const = default;
};

class RaceRecorder : public GameObserver {
 public:
  void onSpawn(float, float, int) override {}
  void onTap(float, float, bool) override {}
  void onJudge(const Judgement&) override {}
  void onStamp(const std::vector<float>&) override {}
  void onBonus(int, int) override {}
  void onGameOver(int, float, bool, bool) override {}
  void onRace(const std::string& kind, const std::string& name, bool confetti) override {
    races.push_back({kind, name, confetti});
  }
  std::vector<Race> races;
};

std::string textOf(const Node* node) {
  for (const auto& child : node->getChildren()) {
    if (auto* text = dynamic_cast<const TextNode*>(child.get())) return text->getString();
  }
  return {};
}

// The banners' texts, oldest first.
std::vector<std::string> bannerTexts(const TXDisplayScore* bar) {
  std::vector<std::string> texts;
  for (const auto& child : bar->getChildren()) {
    if (child->getZOrder() == TXDisplayScore::kBannerZ) texts.push_back(textOf(child.get()));
  }
  return texts;
}

std::vector<ParticleSystem*> confetti(const TXDisplayScore* bar) {
  std::vector<ParticleSystem*> systems;
  for (const auto& child : bar->getChildren()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(child.get())) systems.push_back(system);
  }
  return systems;
}

// The "My Best" or "World Best" tag, or none.
Node* tagShowing(const TXDisplayScore* bar, const std::string& text) {
  for (const auto& child : bar->getChildren()) {
    if (dynamic_cast<Sprite*>(child.get()) && textOf(child.get()) == text) return child.get();
  }
  return nullptr;
}

Node* markOf(Object* entry) {
  return static_cast<Dictionary*>(entry)->getAs<Node>("friend_sprite");
}

class RaceBarTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    StartScene::setObserver(&recorder);
  }
  void TearDown() override {
    StartScene::setObserver(nullptr);
    StageTest::TearDown();
  }

  // A bar on the running scene, one frame after it entered the stage.
  TXDisplayScore* makeBar(int personal, int allTime, const std::vector<FakeFriend>& friends = {}) {
    platform.personal = personal;
    platform.allTime = allTime;
    platform.setFriends(friends);
    TXDisplayScore* bar = TXDisplayScore::node();
    scene->addChild(bar);
    step(1);
    return bar;
  }

  FakePlatform platform;
  RaceRecorder recorder;
};

TEST_F(RaceBarTest, ArrowsAndTagsShowTheBestsOnTheBar) {
  TXDisplayScore* bar = makeBar(500, 1000);
  ASSERT_TRUE(bar->getBestsAvailable());
  Sprite* personal = bar->getPersonalArrow();
  Sprite* current = bar->getCurrentArrow();
  EXPECT_FLOAT_EQ(personal->getPositionX(), 220);  // 20 + 50 % of 400 points
  EXPECT_FLOAT_EQ(personal->getPositionY(), 307);
  EXPECT_EQ(current->getPosition(), (Point{20, 307}));
  EXPECT_EQ(personal->getOpacity(), 0);
  EXPECT_EQ(current->getOpacity(), 0);
  EXPECT_EQ(tagShowing(bar, "My Best"), nullptr);

  step(framesFor(1.0));
  Node* mine = tagShowing(bar, "My Best");
  Node* world = tagShowing(bar, "World Best");
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(mine->getPosition(), (Point{220, 307 - 55}));
  EXPECT_EQ(world->getPosition(), (Point{420, 320 - 55}));

  step(framesFor(0.3) + 2);
  EXPECT_EQ(personal->getOpacity(), 255);
  EXPECT_EQ(current->getOpacity(), 255);
  step(framesFor(2.3));
  EXPECT_EQ(tagShowing(bar, "My Best"), nullptr);
  EXPECT_EQ(tagShowing(bar, "World Best"), nullptr);
}

TEST_F(RaceBarTest, PassingThePersonalBestStartsTheGlobeAndStretchesTheBar) {
  TXDisplayScore* bar = makeBar(500, 1000);
  Sprite* globe = bar->getGlobe()->getGlobeSprite();
  EXPECT_EQ(globe->getColor(), (Color3B{180, 180, 180}));

  bar->setScore(501);
  EXPECT_TRUE(bar->getPersonalHighScoreCheck());
  EXPECT_FALSE(bar->getAllTimeHighScoreCheck());
  EXPECT_EQ(bar->getPersonalArrow(), nullptr);
  EXPECT_EQ(bannerTexts(bar), std::vector<std::string>{"Achieved a new high score"});
  ASSERT_EQ(confetti(bar).size(), 1u);
  EXPECT_EQ(confetti(bar).front()->getTotalParticles(), 150u);
  EXPECT_EQ(globe->getColor(), (Color3B{255, 255, 255}));
  EXPECT_GT(globe->numberOfRunningActions(), 0u);
  EXPECT_NEAR(bar->getMaxPositionPer(), 8.016f, 0.001f);  // 4 × 100 ÷ (100 − 50.1)
  EXPECT_EQ(recorder.races, (std::vector<Race>{{"personal", "", true}}));

  // The new arrow slides back to the bar's start, which now stands for 501 points.
  step(framesFor(0.5) + 1);
  EXPECT_FLOAT_EQ(bar->getCurrentArrow()->getPositionX(), 20);
  bar->setScore(1000);
  EXPECT_NEAR(bar->getCurrentArrow()->getPositionX(), 420, 0.01f);
  EXPECT_FALSE(bar->getAllTimeHighScoreCheck());
}

TEST_F(RaceBarTest, FriendMarksShareTheArrowsOriginBeforeAndAfterTheStretch) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"a", "Ada", "300"}, {"b", "Bea", "800"}});
  ASSERT_EQ(bar->getFriendEntries()->count(), 2u);
  Node* ada = markOf(bar->getFriendEntries()->at(0));
  Node* bea = markOf(bar->getFriendEntries()->at(1));
  EXPECT_FLOAT_EQ(ada->getPositionY(), 320 - 23);

  // A score equal to a friend's overtakes nothing and stands right at the friend's mark.
  bar->setScore(300);
  EXPECT_FLOAT_EQ(bar->getCurrentArrow()->getPositionX(), ada->getPositionX());
  EXPECT_EQ(bar->getFriendEntries()->count(), 2u);

  bar->setScore(501);
  step(framesFor(0.5) + 1);
  bar->setScore(800);
  EXPECT_NEAR(bar->getCurrentArrow()->getPositionX(), bea->getPositionX(), 0.001f);
  EXPECT_FLOAT_EQ(bea->getPositionY(), 320 - 23);
  EXPECT_EQ(bar->getFriendEntries()->count(), 1u);  // only Ada fell
}

TEST_F(RaceBarTest, OneScorePassingTwoFriendsShowsTwoBannersInListOrder) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"b", "Bea", "200"}, {"a", "Ada", "100"}, {"c", "Cy", "400"}});
  Ref<Node> bea = markOf(bar->getFriendEntries()->at(0));
  Ref<Node> ada = markOf(bar->getFriendEntries()->at(1));

  bar->setScore(250);
  EXPECT_EQ(bannerTexts(bar), (std::vector<std::string>{"Outstripped the Bea", "Outstripped the Ada"}));
  EXPECT_EQ(recorder.races, (std::vector<Race>{{"friend", "Bea", false}, {"friend", "Ada", false}}));
  EXPECT_EQ(bea->getParent(), nullptr);
  EXPECT_EQ(ada->getParent(), nullptr);
  ASSERT_EQ(bar->getFriendEntries()->count(), 1u);
  EXPECT_EQ(static_cast<Dictionary*>(bar->getFriendEntries()->at(0))->getAs<TXString>("name")->text, "Cy");
  EXPECT_TRUE(confetti(bar).empty());
}

TEST_F(RaceBarTest, ConfettiForAFriendAtOrAboveThePersonalBest) {
  struct Case {
    const char* friendScore;
    int score;
    bool friendConfetti;
    std::size_t systems;  // the personal best's own banner brings confetti too
  };
  for (const Case c : {Case{"499", 500, false, 0}, Case{"500", 501, true, 2}, Case{"600", 601, true, 2}}) {
    SCOPED_TRACE(c.friendScore);
    recorder.races.clear();
    TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", c.friendScore}});
    bar->setScore(c.score);
    ASSERT_FALSE(recorder.races.empty());
    EXPECT_EQ(recorder.races.back(), (Race{"friend", "Fay", c.friendConfetti}));
    EXPECT_EQ(confetti(bar).size(), c.systems);
    bar->removeFromParentAndCleanup(true);
  }
}

TEST_F(RaceBarTest, EqualScoresOvertakeNothing) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", "400"}});
  bar->setScore(400);
  bar->setScore(500);
  EXPECT_FALSE(bar->getPersonalHighScoreCheck());
  EXPECT_EQ(bar->getFriendEntries()->count(), 0u);  // 500 passed Fay's 400
  recorder.races.clear();

  TXDisplayScore* top = makeBar(1000, 1000);
  top->setScore(1000);
  EXPECT_FALSE(top->getPersonalHighScoreCheck());
  EXPECT_FALSE(top->getAllTimeHighScoreCheck());
  EXPECT_TRUE(bannerTexts(top).empty());
  EXPECT_TRUE(recorder.races.empty());
}

TEST_F(RaceBarTest, PassingTheAllTimeBestEndsTheRace) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", "1500"}});
  bar->setScore(501);
  const std::size_t banners = bannerTexts(bar).size();
  bar->setScore(1001);
  EXPECT_TRUE(bar->getAllTimeHighScoreCheck());
  EXPECT_EQ(bar->getCurrentArrow(), nullptr);
  EXPECT_EQ(bannerTexts(bar).size(), banners);
  EXPECT_EQ(recorder.races.back(), (Race{"all_time", "", false}));

  const std::size_t children = bar->getChildrenCount();
  const std::size_t races = recorder.races.size();
  bar->setScore(2000);  // would pass Fay
  EXPECT_EQ(bar->getChildrenCount(), children);
  EXPECT_EQ(recorder.races.size(), races);
  EXPECT_EQ(bar->getFriendEntries()->count(), 1u);
}

TEST_F(RaceBarTest, PersonalBestFallingRightAtTheAllTimeBestKeepsTheBarFinite) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", "1000"}});
  bar->setScore(1000);
  EXPECT_TRUE(bar->getPersonalHighScoreCheck());
  EXPECT_FLOAT_EQ(bar->getMaxPositionPer(), 4);
  step(framesFor(0.5) + 1);
  EXPECT_TRUE(std::isfinite(bar->getCurrentArrow()->getPositionX()));
  EXPECT_TRUE(std::isfinite(markOf(bar->getFriendEntries()->at(0))->getPositionX()));
}

TEST_F(RaceBarTest, WithoutBothBestsTheBarStaysStill) {
  struct Case {
    int personal;
    int allTime;
  };
  for (const Case c : {Case{0, 1000}, Case{500, 0}, Case{0, 0}, Case{-5, 1000}}) {
    SCOPED_TRACE(testing::Message() << c.personal << "/" << c.allTime);
    recorder.races.clear();
    TXDisplayScore* bar = makeBar(c.personal, c.allTime, {{"f", "Fay", "10"}});
    step(framesFor(1.5));
    EXPECT_FALSE(bar->getBestsAvailable());
    EXPECT_EQ(bar->getPersonalArrow(), nullptr);
    EXPECT_EQ(bar->getCurrentArrow(), nullptr);
    EXPECT_EQ(bar->getFriendEntries(), nullptr);
    EXPECT_EQ(tagShowing(bar, "World Best"), nullptr);
    // The pause button's menu, the bar with its background, the grey globe.
    EXPECT_EQ(bar->getChildrenCount(), 3u);
    ASSERT_NE(bar->getPauseButton(), nullptr);
    EXPECT_EQ(bar->getGlobe()->getGlobeSprite()->getColor(), (Color3B{180, 180, 180}));

    bar->setScore(5000);
    EXPECT_EQ(bar->getChildrenCount(), 3u);
    EXPECT_FALSE(bar->getPersonalHighScoreCheck());
    EXPECT_FALSE(bar->getAllTimeHighScoreCheck());
    EXPECT_TRUE(recorder.races.empty());
    bar->removeFromParentAndCleanup(true);
  }
}

TEST_F(RaceBarTest, HiddenFriendsStayOutOfTheRace) {
  TXDBManager::shared()->setPlayerID("b", false);
  TXDisplayScore* bar = makeBar(500, 1000, {{"a", "Ada", "100"}, {"b", "Bea", "200"}, {"c", "Cy", "300"}});
  ASSERT_EQ(bar->getFriendEntries()->count(), 2u);
  bar->setScore(400);
  EXPECT_EQ(bannerTexts(bar), (std::vector<std::string>{"Outstripped the Ada", "Outstripped the Cy"}));
}

// Where the friends' marks on the bar stand (points), in order.
std::vector<float> marksOnBar(const TXDisplayScore* bar) {
  std::vector<float> marks;
  for (const auto& entry : *bar->getFriendEntries()) {
    if (markOf(entry.get())->getParent() == bar) marks.push_back(markOf(entry.get())->getPositionX());
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

// A mark on the bar covers the point x (points) with at least half of its width.
bool aMarkShowsAt(const std::vector<float>& marks, float x) {
  const auto next = std::lower_bound(marks.begin(), marks.end(), x);
  return (next != marks.end() && *next - x < RaceField::kColumnWidth) ||
         (next != marks.begin() && x - *std::prev(next) < RaceField::kColumnWidth);
}
bool aMarkShowsAt(const TXDisplayScore* bar, float x) { return aMarkShowsAt(marksOnBar(bar), x); }

// Built by appending: GCC 12's restrict check misreads "F" + std::string in Release.
std::string friendName(int i) {
  std::string name = "F";
  name += std::to_string(i);
  return name;
}

// However many friends race, the bar draws at most one mark per column of half a mark's width;
// every friend still in the race has a mark on it, and falls with a banner of its own, in list
// order, exactly when the score passes its own.
TEST_F(RaceBarTest, ManyFriendsShowAtMostOneMarkPerColumnAndEachFallsWithItsBanner) {
  constexpr int kAllTime = 100000;
  struct Case {
    std::string what;
    int count;
    std::function<long(int)> scoreOf;  // friend i's score
    int personal;
    std::vector<int> totals;           // set one after the other
    std::size_t marksAtMost;
  };
  const Case cases[] = {
      {"three far apart", 3, [](int i) { return 20000L * (i + 1); }, 50000, {30000, 70000}, 3},
      // 400 points of bar, a column every 7: at most 58 columns hold marks.
      {"two thousand along the bar", 2000, [](int i) { return i * 50L; }, 1030, {75, 1003, 1060}, 58},
      {"five hundred on one score", 500, [](int) { return 777L; }, 50000, {777, 778}, 1},
      {"two thousand far beyond the bar", 2000, [](int i) { return 200000L + i * 100000L; }, 50000, {60000}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorder.races.clear();
    std::vector<FakeFriend> friends;
    for (int i = 0; i < c.count; ++i) {
      friends.push_back({std::to_string(i), friendName(i), std::to_string(c.scoreOf(i))});
    }
    TXDisplayScore* bar = makeBar(c.personal, kAllTime, friends);
    step(framesFor(8));  // the names have had their turns
    std::vector<bool> racing(friends.size(), true);
    for (const int total : c.totals) {
      SCOPED_TRACE(total);
      const std::size_t racesBefore = recorder.races.size();
      const std::size_t bannersBefore = bannerTexts(bar).size();
      bar->setScore(total);
      std::vector<std::string> expected;
      for (int i = 0; i < c.count; ++i) {
        if (racing[i] && c.scoreOf(i) < total) {
          expected.push_back(friendName(i));
          racing[i] = false;
        }
      }
      std::vector<std::string> fallen;
      bool personal = false;
      for (std::size_t i = racesBefore; i < recorder.races.size(); ++i) {
        if (recorder.races[i].kind == "friend") fallen.push_back(recorder.races[i].name);
        personal = personal || recorder.races[i].kind == "personal";
      }
      EXPECT_EQ(fallen, expected);
      EXPECT_EQ(bannerTexts(bar).size() - bannersBefore, expected.size() + (personal ? 1 : 0));
      EXPECT_EQ(bar->getFriendEntries()->count(),
                static_cast<std::size_t>(std::count(racing.begin(), racing.end(), true)));
      const std::vector<float> marks = marksOnBar(bar);
      EXPECT_LE(marks.size(), c.marksAtMost);
      for (const auto& entry : *bar->getFriendEntries()) {
        const float x = markOf(entry.get())->getPositionX();
        if (x > 480) continue;  // off the screen
        ASSERT_TRUE(aMarkShowsAt(marks, x)) << static_cast<Dictionary*>(entry.get())->getAs<TXString>("name")->text;
      }
      step(framesFor(4));  // the banners have gone
    }
    bar->removeFromParentAndCleanup(true);
  }
}

// The name label under a friend's mark, or none when it is not (or no longer) there.
const Node* nameOf(Object* entry) {
  for (const auto& child : markOf(entry)->getChildren()) {
    if (dynamic_cast<const TextNode*>(child.get())) return child.get();
  }
  return nullptr;
}

TEST_F(RaceBarTest, FriendsWithCloseScoresTakeTurnsShowingTheirNames) {
  // Four friends within 30 points of score (4 points of bar) and one far ahead.
  TXDisplayScore* bar = makeBar(500, 3000,
                                {{"a", "Ann", "1000"},
                                 {"b", "Bob", "1010"},
                                 {"c", "Cyd", "1020"},
                                 {"d", "Dee", "1030"},
                                 {"e", "Eve", "2500"}});
  const Array* entries = bar->getFriendEntries();
  ASSERT_EQ(entries->count(), 5u);
  // The crowded fourth has no round left: it shows no name, and a mark shows where it stands.
  EXPECT_EQ(nameOf(entries->at(3)), nullptr);
  EXPECT_TRUE(aMarkShowsAt(bar, markOf(entries->at(3))->getPositionX()));

  std::vector<int> firstSeen(entries->count(), -1);
  for (int frame = 0; frame < framesFor(8); ++frame) {
    struct Shown {
      std::size_t friendIndex;
      float left, right;
    };
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < entries->count(); ++i) {
      const Node* name = nameOf(entries->at(i));
      if (!name || name->getScale() == 0) continue;
      if (firstSeen[i] < 0) firstSeen[i] = frame;
      const float half = name->getContentSize().width * name->getScale() / 2;
      const float x = markOf(entries->at(i))->getPositionX();
      shown.push_back({i, x - half, x + half});
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_TRUE(shown[i].right <= shown[j].left || shown[j].right <= shown[i].left)
            << "frame " << frame << ": friends " << shown[i].friendIndex << " and " << shown[j].friendIndex
            << " overlap";
      }
    }
    step(1);
  }
  // Ann and Eve at once, then Bob, then Cyd, each a whole showing (2.4 s) after the one before
  // (to the frame: a first name's drop starts in the frame the bar enters the stage).
  EXPECT_EQ(firstSeen[0], 0);
  EXPECT_EQ(firstSeen[4], 0);
  EXPECT_NEAR(firstSeen[1], framesFor(2.4), 1);
  EXPECT_NEAR(firstSeen[2], framesFor(4.8), 1);
  EXPECT_EQ(firstSeen[3], -1);
}

TEST_F(RaceBarTest, FriendNamesAreShownWholeAndNeverAsFormats) {
  const std::string longName(10000, 'W');
  for (const std::string& name : {std::string("%s%n%x"), longName}) {
    SCOPED_TRACE(name.substr(0, 10));
    TXDisplayScore* bar = makeBar(500, 1000, {{"f", name, "100"}});
    ASSERT_EQ(bar->getFriendEntries()->count(), 1u);
    EXPECT_EQ(textOf(markOf(bar->getFriendEntries()->at(0))), name);
    bar->setScore(101);
    EXPECT_EQ(bannerTexts(bar), std::vector<std::string>{"Outstripped the " + name});
    EXPECT_EQ(recorder.races.back(), (Race{"friend", name, false}));
    bar->removeFromParentAndCleanup(true);
  }
}

TEST_F(RaceBarTest, UnreadableFriendScoresGiveSafePlaces) {
  LogCapture log;
  TXDisplayScore* bar = makeBar(500, 1000,
                                {{"i", "Inf", "1e999"},
                                 {"n", "Neg", "-1e999"},
                                 {"h", "Huge", "99999999999999"},
                                 {"t", "Text", "abc"},
                                 {"e", "Empty", ""}});
  ASSERT_EQ(bar->getFriendEntries()->count(), 5u);
  for (const auto& entry : *bar->getFriendEntries())
    EXPECT_TRUE(std::isfinite(markOf(entry.get())->getPositionX()));
  EXPECT_EQ(log.count("friend score out of range"), 2u) << log.dump();

  // Compared by their leading integer ("1e999" is 1, text is 0); the huge one is held at the
  // largest int and stays ahead.
  bar->setScore(1);
  EXPECT_EQ(bannerTexts(bar), (std::vector<std::string>{"Outstripped the Neg", "Outstripped the Text",
                                                        "Outstripped the Empty"}));
  bar->setScore(999);
  EXPECT_EQ(bar->getFriendEntries()->count(), 1u);
}

}  // namespace
}  // namespace tumbleroo::test
