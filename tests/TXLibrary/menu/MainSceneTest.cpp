#include "tests/TXLibrary/menu/MainSceneTest.h"

#include <cmath>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/menu/StampSeedClock.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "app/TXManagerAudio.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"

namespace tumbleroo::test {

void MainSceneTest::SetUp() {
  EngineTest::SetUp();
  TXDBManager::purgeForTesting();
  TXManagerAudio::resetForTesting();
  TXConnector::resetForTesting();
  TXConnector::shared();
  setStampSeedClock(nullptr);
  standIn::reset();
  callsSeen_ = 0;
}

void MainSceneTest::TearDown() {
  EngineTest::TearDown();
  setStampSeedClock(nullptr);
  TXConnector::resetForTesting();
  TXDBManager::purgeForTesting();
}

TXMainScene* MainSceneTest::openMainScene(int mode, eng::Dictionary* result) {
  eng::Scene* scene = TXMainScene::sceneWithMode(mode, result);
  eng::Director* director = eng::Director::shared();
  if (director->getRunningScene()) {
    // The frame after the replacement lets the new scene become the running one before runningMain
    // looks for its node.
    director->replaceScene(scene);
    step(1);
  } else {
    runScene(scene);
  }
  return runningMain();
}

eng::Dictionary* MainSceneTest::resultOf(const std::string& score, const std::string& personal,
                                         const std::string& allTime) {
  eng::Dictionary* result = eng::Dictionary::create();
  result->set("your_score", eng::String::create(score));
  result->set("personal_score", eng::String::create(personal));
  result->set("all_time_score", eng::String::create(allTime));
  return result;
}

TXMainScene* MainSceneTest::runningMain() {
  eng::Scene* running = eng::Director::shared()->getRunningScene();
  if (!running) return nullptr;
  for (const auto& child : running->getChildren()) {
    if (auto* main = dynamic_cast<TXMainScene*>(child.get())) return main;
  }
  return nullptr;
}

bool MainSceneTest::gameIsRunning() {
  eng::Scene* running = eng::Director::shared()->getRunningScene();
  return running && !nodesOfType<StartScene>(running).empty();
}

void MainSceneTest::tapAt(eng::Point design) {
  host.tap(design);
  step(1);
}

void MainSceneTest::tapNode(const eng::Node* node) {
  tapAt(centreOf(node));
}

void MainSceneTest::stepSeconds(float seconds) {
  step(static_cast<int>(std::lround(seconds * 60)));
}

std::vector<std::string> MainSceneTest::platformCalls(const std::string& prefix) const {
  std::vector<std::string> found;
  const std::vector<std::u16string> calls = standIn::calls();
  for (std::size_t i = callsSeen_; i < calls.size(); ++i) {
    const std::u16string& call = calls[i];
    std::string text;
    // Each UTF-16 unit outside ASCII becomes one '?', so a surrogate pair gives two.
    for (char16_t unit : call) text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    if (text.compare(0, prefix.size(), prefix) == 0) found.push_back(text);
  }
  return found;
}

void MainSceneTest::clearPlatformCalls() {
  callsSeen_ = standIn::calls().size();
}

eng::Point centreOf(const eng::Node* node) {
  const eng::Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace tumbleroo::test
