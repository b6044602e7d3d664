// What the scoreboard bar and the badge ask of the Java side, seen by the Java stand-in in a
// real JVM: each bar button opens its own OpenFeint screen, and the card shows Java's bests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/menu/TXMainScoreBoardBar.h"
#include "TXLibrary/menu/TXOpenFeintBadge.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using Calls = std::vector<std::u16string>;

class OpenFeintJavaTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TXConnector::resetForTesting();
    TXConnector::shared();
    standIn::reset();
    scene = eng::Scene::create();
    runScene(scene);
  }
  void TearDown() override {
    TXConnector::resetForTesting();
    EngineTest::TearDown();
  }

  // The centre of the node's box in design points.
  static eng::Point centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
  }

  eng::Scene* scene = nullptr;
};

TEST_F(OpenFeintJavaTest, EachBarButtonOpensItsOwnScreen) {
  TXConnector::shared()->setIsOpenFentLogin(true);
  TXMainScoreBoardBar* bar = TXMainScoreBoardBar::node();
  bar->setAnchorPoint({0, 0});
  bar->setPosition(480, 65);
  scene->addChild(bar);
  step(27);  // slid in
  const std::pair<int, std::u16string> buttons[] = {
      {TXMainScoreBoardBar::kAchievementsTag, u"showAchievements"},
      {TXMainScoreBoardBar::kLeaderboardTag, u"showLeaderboard"}};
  for (const auto& [tag, call] : buttons) {
    standIn::reset();
    eng::Node* button = bar->getBarMenu()->getChildByTag(tag);
    ASSERT_NE(button, nullptr) << tag;
    host.tap(centreOf(button));
    step(1);
    EXPECT_EQ(standIn::calls(), (Calls{call + u"()"})) << tag;
  }
}

TEST_F(OpenFeintJavaTest, TheCardShowsTheBestsJavaReports) {
  standIn::setPersonalHighScore(1200);
  standIn::setAllTimeHighScore(2000);
  TXOpenFeintBadge* badge = TXOpenFeintBadge::node();
  ASSERT_NE(badge->getScoreBackground(), nullptr);
  std::vector<std::string> texts;
  for (const auto& child : badge->getScoreBackground()->getChildren()) {
    if (auto* label = dynamic_cast<eng::LabelTTF*>(child.get())) texts.push_back(label->getString());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"My Best score", "1200 (40%)"}));
}

}  // namespace
}  // namespace tumbleroo::test
