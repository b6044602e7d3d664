/*
 * Checks which sound engine calls the audio manager makes for each music and effect type, with the
 * two settings switches on and off. A test stores the switches through TXDBManager, sends a
 * request to the manager, and reads what the recording engine `sound` noted, as text through ops()
 * or in detail through calls(). Manager and settings are shared objects that outlive a test, so
 * the fixture resets both before and after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TXLibrary/storage/TXDBManager.h"
#include "app/TXManagerAudio.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using Call = eng::RecordingSoundEngine::Call;

class TXManagerAudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TXDBManager::purgeForTesting();
    TXManagerAudio::resetForTesting();
    std::filesystem::create_directories(soundDir());
    // One zero byte per file is enough, since the tests compare paths and calls, not sound data.
    for (const char* file : {"music_main.m4a", "music_ingame.m4a", "hammer_crash.m4a", "main_button.wav"}) {
      std::ofstream(soundDir() + file).put('\0');
    }
    // The expected calls hold full paths built by path(), so the manager's sound names have to
    // resolve into this directory.
    eng::FileUtils::shared()->addSearchPath(soundDir());
  }
  void TearDown() override {
    TXManagerAudio::resetForTesting();
    TXDBManager::purgeForTesting();
    EngineTest::TearDown();
  }

  std::string soundDir() const { return dataDir() + "sounds/"; }
  std::string path(const char* file) const { return soundDir() + file; }

  // The audio manager after its preload, with the recording cleared and the switches set.
  TXManagerAudio* audio(bool musicOn, bool effectsOn) {
    TXDBManager::shared()->setSettingType(TXDBManager::kTypeMusic, musicOn);
    TXDBManager::shared()->setSettingType(TXDBManager::kTypeSoundEffects, effectsOn);
    TXManagerAudio* manager = TXManagerAudio::shared();
    // The first shared() of a test records the preloads, and in a loop the previous case's calls
    // are still there. Clearing last makes calls()[0] the first call of the request under test.
    sound->clear();
    return manager;
  }

  std::vector<std::string> ops() const {
    std::vector<std::string> names;
    // A call without a path keeps the separating space, hence expectations such as "volume " and
    // "stopMusic ".
    for (const Call& call : sound->calls()) names.push_back(call.op + " " + call.path);
    return names;
  }
};

// Comparing the whole list fixes the order too, and a second preload would show as extra entries.
TEST_F(TXManagerAudioTest, TheFirstSharedPreloadsEverySoundByFullPathOnce) {
  TXManagerAudio::shared();
  TXManagerAudio::shared();
  EXPECT_EQ(ops(), (std::vector<std::string>{
                       "preloadMusic " + path("music_main.m4a"),
                       "preloadMusic " + path("music_ingame.m4a"),
                       "preloadEffect " + path("hammer_crash.m4a"),
                       "preloadEffect " + path("main_button.wav"),
                   }));
}

TEST_F(TXManagerAudioTest, MusicTypesSetTheVolumeAndLoopTheirPieceWhenMusicIsOn) {
  struct Case {
    bool musicOn;
    int type;
    std::vector<std::string> ops;
    float volume;
  };
  // Type 102 is unknown and 1000 is an effect, so neither may reach the engine as music. The
  // volume 0 in rows without calls is never compared.
  const std::vector<Case> cases = {
      {true, 100, {"volume ", "playMusic " + path("music_ingame.m4a")}, 1.0f},
      {true, 101, {"volume ", "playMusic " + path("music_main.m4a")}, 0.3f},
      {true, 102, {}, 0},
      {true, 1000, {}, 0},
      {false, 100, {}, 0},
      {false, 101, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.musicOn ? " on" : " off"));
    audio(c.musicOn, true)->playBackgroundMusicType(c.type);
    // This must be an ASSERT: the lines below index calls 0 and 1, which exist only if the list
    // matched.
    ASSERT_EQ(ops(), c.ops);
    if (c.ops.empty()) continue;
    EXPECT_FLOAT_EQ(sound->calls()[0].value, c.volume);
    EXPECT_TRUE(sound->calls()[1].loop);
  }
}

TEST_F(TXManagerAudioTest, MainMenuMusicReplacesTheInGamePiece) {
  TXManagerAudio* manager = audio(true, true);
  // The in-game piece sets volume 1.0, so the 0.3 checked below can only come from the second
  // request.
  manager->playBackgroundMusicType(TXManagerAudio::kMusicInGame);
  manager->playBackgroundMusicType(TXManagerAudio::kMusicMainMenu);
  EXPECT_EQ(sound->currentMusic(), path("music_main.m4a"));
  EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0.3f);
}

TEST_F(TXManagerAudioTest, WithMusicOffARequestNeitherStartsNorStopsAnything) {
  TXManagerAudio* manager = audio(true, true);
  manager->playBackgroundMusicType(TXManagerAudio::kMusicMainMenu);
  TXDBManager::shared()->setSettingType(TXDBManager::kTypeMusic, false);
  manager->playBackgroundMusicType(TXManagerAudio::kMusicInGame);
  EXPECT_EQ(sound->currentMusic(), path("music_main.m4a"));
  // Switching music back on starts nothing by itself.
  TXDBManager::shared()->setSettingType(TXDBManager::kTypeMusic, true);
  EXPECT_EQ(sound->currentMusic(), path("music_main.m4a"));
  // The two calls are the volume and playMusic of the first request; the refused request and both
  // switch changes add none.
  EXPECT_EQ(ops().size(), 2u);
}

TEST_F(TXManagerAudioTest, StoppingMusicIsNotGatedAndKeepsItsData) {
  audio(false, false)->stopBackgroundMusic();
  ASSERT_EQ(ops(), std::vector<std::string>{"stopMusic "});
  EXPECT_EQ(sound->calls()[0].value, 0.0f);
}

TEST_F(TXManagerAudioTest, EffectTypesPlayOnceWhenEffectsAreOn) {
  struct Case {
    bool effectsOn;
    int type;
    std::vector<std::string> ops;
  };
  const std::vector<Case> cases = {
      {true, 1000, {"playEffect " + path("hammer_crash.m4a")}},
      {true, 1001, {"playEffect " + path("main_button.wav")}},
      {true, 1002, {}},
      {true, 100, {}},
      {false, 1000, {}},
      {false, 1001, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.effectsOn ? " on" : " off"));
    TXManagerAudio* manager = audio(true, c.effectsOn);
    // The manager persists across the cases, so the id may be left from an earlier one. A request
    // that plays nothing must leave it as it was, not at zero.
    const unsigned lastBefore = manager->getLastEffectId();
    manager->playEffectType(c.type);
    ASSERT_EQ(ops(), c.ops);
    if (c.ops.empty()) {
      EXPECT_EQ(manager->getLastEffectId(), lastBefore);
    } else {
      EXPECT_FALSE(sound->calls()[0].loop);
      EXPECT_EQ(manager->getLastEffectId(), static_cast<unsigned>(sound->calls()[0].value));
    }
  }
}

TEST_F(TXManagerAudioTest, StopEffectStopsTheLastEffectStarted) {
  TXManagerAudio* manager = audio(true, true);
  EXPECT_EQ(manager->getLastEffectId(), 0u);
  manager->playEffectType(TXManagerAudio::kEffectHammer);
  manager->playEffectType(TXManagerAudio::kEffectHammer);
  // Taken before stopEffect(), so the check holds whatever stopping does to the stored id.
  const unsigned last = manager->getLastEffectId();
  manager->stopEffect();
  ASSERT_EQ(sound->calls().back().op, "stopEffect");
  EXPECT_EQ(static_cast<unsigned>(sound->calls().back().value), last);
}

}  // namespace
}  // namespace tumbleroo::test
