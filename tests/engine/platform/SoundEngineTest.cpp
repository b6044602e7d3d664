/*
 * Checks the recording sound engine that the fixture installs as the shared engine. Calls made
 * through SoundEngine::shared() appear in calls() in order, with the arguments and effect ids that
 * other tests can compare. The last test swaps the shared engine and shows that install() owns
 * what it is given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SoundEngine.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::RecordingSoundEngine;
using eng::SoundEngine;

class SoundEngineTest : public tumbleroo::test::EngineTest {};

TEST_F(SoundEngineTest, EveryCallIsRecordedInOrder) {
  ASSERT_EQ(SoundEngine::shared(), sound);
  SoundEngine* engine = SoundEngine::shared();
  engine->preloadBackgroundMusic("music_main.m4a");
  engine->preloadEffect("hammer_crash.m4a");
  engine->setBackgroundMusicVolume(0.3f);
  engine->playBackgroundMusic("music_main.m4a", true);
  const unsigned first = engine->playEffect("hammer_crash.m4a", false);
  const unsigned second = engine->playEffect("main_button.wav", true);
  engine->stopEffect(first);
  engine->stopBackgroundMusic(false);

  struct Expected {
    std::string op, path;
    float value;
    bool loop;
  };
  // In the value column a playEffect row holds the id it returned and a stopEffect row the id it
  // was given, so the 1 near the end refers to the hammer effect. Rows without a path expect an
  // empty string.
  const std::vector<Expected> expected = {
      {"preloadMusic", "music_main.m4a", 0, false},
      {"preloadEffect", "hammer_crash.m4a", 0, false},
      {"volume", "", 0.3f, false},
      {"playMusic", "music_main.m4a", 1, true},
      {"playEffect", "hammer_crash.m4a", 1, false},
      {"playEffect", "main_button.wav", 2, true},
      {"stopEffect", "", 1, false},
      {"stopMusic", "", 0, false},
  };
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  // Must be an ASSERT, because the loop below indexes calls() by the length of the expected list.
  ASSERT_EQ(sound->calls().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const RecordingSoundEngine::Call& call = sound->calls()[i];
    EXPECT_EQ(call.op, expected[i].op) << i;
    EXPECT_EQ(call.path, expected[i].path) << i;
    EXPECT_FLOAT_EQ(call.value, expected[i].value) << i;
    EXPECT_EQ(call.loop, expected[i].loop) << i;
  }
}

TEST_F(SoundEngineTest, OneMusicChannelAndAVolume) {
  EXPECT_EQ(sound->currentMusic(), "");
  EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 1.0f);
  sound->playBackgroundMusic("music_ingame.m4a", true);
  // Starting a second track without stopping the first simply replaces it.
  sound->playBackgroundMusic("music_main.m4a", true);
  sound->setBackgroundMusicVolume(0.3f);
  EXPECT_EQ(sound->currentMusic(), "music_main.m4a");
  EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0.3f);

  sound->stopBackgroundMusic(false);
  EXPECT_EQ(sound->currentMusic(), "");
}

TEST_F(SoundEngineTest, EffectIdsKeepCountingAfterTheRecordIsCleared) {
  EXPECT_EQ(sound->playEffect("hammer_crash.m4a", false), 1u);
  // Clearing empties the record but not the id counter, so an id from before cannot name a later
  // effect.
  sound->clear();
  EXPECT_TRUE(sound->calls().empty());
  EXPECT_EQ(sound->playEffect("hammer_crash.m4a", false), 2u);
}

TEST_F(SoundEngineTest, InstallReplacesAndDestroysTheSharedEngine) {
  class Tracked : public RecordingSoundEngine {
   public:
    // Keeps a reference to the caller's flag, so the flag has to outlive the engine.
    explicit Tracked(bool& destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { destroyed_ = true; }

   private:
    bool& destroyed_;
  };
  bool destroyed = false;
  auto tracked = std::make_unique<Tracked>(destroyed);
  // Taken before the move, since tracked is null afterwards.
  Tracked* raw = tracked.get();
  SoundEngine::install(std::move(tracked));
  EXPECT_EQ(SoundEngine::shared(), raw);

  // Passing null destroys the tracked engine and leaves a recording engine in its place, so
  // shared() still has something to return.
  SoundEngine::install(nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_NE(dynamic_cast<RecordingSoundEngine*>(SoundEngine::shared()), nullptr);
}

}  // namespace
