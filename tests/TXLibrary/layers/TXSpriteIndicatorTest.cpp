// The busy indicator: its 8 frames and their turn of 0.72 s of scheduler time.
#include <vector>

#include "TXLibrary/layers/TXSpriteIndicator.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "tests/TXLibrary/layers/UiKitTest.h"

namespace tumbleroo::test {
namespace {

class TXSpriteIndicatorTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    indicator = TXSpriteIndicator::node();
    ASSERT_NE(indicator, nullptr);
    indicator->setPosition(100, 100);
    mainLayer->addChild(indicator);
  }
  // Which of the 8 frames the spinner shows (0 to 7), or -1 for another region.
  int shownFrame() const {
    const eng::Rect& rect = indicator->getSpinner()->getTextureRect();
    for (int i = 0; i < TXSpriteIndicator::kFrameCount; ++i) {
      if (rect == eng::Rect(22.0f * static_cast<float>(i + 1), 0, 22, 22)) return i;
    }
    return -1;
  }
  // The frame shown after each of `frames` director frames.
  std::vector<int> record(int frames) {
    std::vector<int> shown;
    for (int f = 0; f < frames; ++f) {
      step(1);
      shown.push_back(shownFrame());
    }
    return shown;
  }
  // Director frames (1/60 s) from one showing of the first frame to the next.
  static std::vector<int> turnLengths(const std::vector<int>& shown) {
    std::vector<int> lengths;
    int lastStart = -1;
    for (int f = 1; f < static_cast<int>(shown.size()); ++f) {
      if (shown[f] != 0 || shown[f - 1] == 0) continue;
      if (lastStart >= 0) lengths.push_back(f - lastStart);
      lastStart = f;
    }
    return lengths;
  }

  TXSpriteIndicator* indicator = nullptr;
};

TEST_F(TXSpriteIndicatorTest, FramesAreTheEightSquaresRightOfTheFirst) {
  const auto& frames = indicator->getFrames();
  ASSERT_EQ(frames.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(frames[i]->getRect(), eng::Rect(22.0f * static_cast<float>(i + 1), 0, 22, 22)) << "frame " << i;
  }
  eng::Sprite* spinner = indicator->getSpinner();
  EXPECT_EQ(spinner->getParent(), indicator);
  EXPECT_EQ(spinner->getPosition(), eng::Point(0, 0));
  EXPECT_EQ(spinner->getAnchorPoint(), eng::Point(0.5f, 0.5f));
  EXPECT_EQ(shownFrame(), 0);
}

TEST_F(TXSpriteIndicatorTest, CyclesAllEightFramesInOrderEverySeventyTwoHundredthsOfASecond) {
  const std::vector<int> shown = record(60 * 6);
  for (std::size_t f = 1; f < shown.size(); ++f) {
    ASSERT_TRUE(shown[f] == shown[f - 1] || shown[f] == (shown[f - 1] + 1) % 8)
        << "frame " << shown[f - 1] << " was followed by " << shown[f] << " at " << f;
  }
  // 0.72 s is 43.2 director frames; 6 s hold 8 full turns (turns start 0.72 s apart).
  const std::vector<int> lengths = turnLengths(shown);
  ASSERT_GE(lengths.size(), 7u);
  int total = 0;
  for (int length : lengths) {
    EXPECT_TRUE(length == 43 || length == 44) << length;
    total += length;
  }
  EXPECT_NEAR(total / static_cast<double>(lengths.size()), 43.2, 0.2);
}

TEST_F(TXSpriteIndicatorTest, TurnFollowsSchedulerTimeNotFrames) {
  eng::Director::shared()->getScheduler()->setTimeScale(0.5f);
  const std::vector<int> lengths = turnLengths(record(60 * 8));
  ASSERT_GE(lengths.size(), 4u);
  for (int length : lengths) EXPECT_TRUE(length == 86 || length == 87) << length;
}

TEST_F(TXSpriteIndicatorTest, StopHidesAndHaltsStartShowsAndTurnsAgain) {
  step(10);
  indicator->stop();
  const int stoppedAt = shownFrame();
  EXPECT_EQ(indicator->getSpinner()->getOpacity(), 0);
  step(60);
  EXPECT_EQ(shownFrame(), stoppedAt);

  indicator->start();
  indicator->start();  // a second start does not add a second turn
  EXPECT_EQ(indicator->getSpinner()->getOpacity(), 255);
  EXPECT_EQ(indicator->getSpinner()->numberOfRunningActions(), 1u);
  const std::vector<int> lengths = turnLengths(record(60 * 3));
  ASSERT_GE(lengths.size(), 2u);
  for (int length : lengths) EXPECT_TRUE(length == 43 || length == 44) << length;
}

}  // namespace
}  // namespace tumbleroo::test
