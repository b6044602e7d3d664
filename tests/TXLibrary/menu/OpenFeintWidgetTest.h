#pragma once
// A running plain scene for the scoreboard bar and the badge, with the connector answering
// the best scores and the badge count from settable values instead of Java.
#include <cmath>
#include <optional>
#include <string>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/bridge/TXPlatformAnswers.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class SettableOpenFeint : public TXPlatformAnswers {
 public:
  int personalHighScore() override { return personal; }
  int allTimeHighScore() override { return allTime; }
  std::optional<std::string> friendsJson() override { return std::nullopt; }
  int openFeintBadgeCount() override { return badgeCount; }

  int personal = 0;
  int allTime = 0;
  int badgeCount = 0;
};

class OpenFeintWidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TXConnector::resetForTesting();
    TXConnector::setPlatformAnswers(&openFeint);
    scene = eng::Scene::create();
    runScene(scene);
  }
  void TearDown() override {
    TXConnector::setPlatformAnswers(nullptr);
    TXConnector::resetForTesting();
    EngineTest::TearDown();
  }

  // Seconds of scheduler time in 1/60 s frames, rounded to the nearest frame.
  void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * 60))); }

  SettableOpenFeint openFeint;
  eng::Scene* scene = nullptr;  // the running scene; the director owns it
};

}  // namespace tumbleroo::test
