// The SDL_mixer sound engine on SDL's dummy audio driver with the asset pack's sounds: names
// resolved to the pack's files, music and its volume, effects stopped by their id, and a
// missing device or file costing nothing but a log line.
#include <SDL.h>
#include <SDL_mixer.h>

#include <set>

#include "engine/platform/FileUtils.h"
#include "hosts/sdl/MixerSoundEngine.h"
#include "hosts/sdl/SoundFiles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using sdl::MixerSoundEngine;
using sdl::resolveSoundFile;

const std::string kPack = TUMBLEROO_BUILT_ASSET_DIR;

class MixerSoundEngineTest : public EngineTest {
 protected:
  // SDL reads the driver hint when audio is opened, so it is set before a test creates its mixer.
  // Setting it for each test also undoes the "no_such_driver" that the last one leaves behind.
  void SetUp() override {
    EngineTest::SetUp();
    if (!TUMBLEROO_ASSETS_HAVE_OGG) GTEST_SKIP() << "the asset pack was built without its OGG sounds";
    eng::FileUtils::shared()->setSearchPaths({kPack});
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
};

// The folder is dropped, .m4a becomes .ogg, .wav stays, and a path already inside the pack comes
// back unchanged.
TEST_F(MixerSoundEngineTest, PhoneSoundNamesResolveToThePacksFiles) {
  EXPECT_EQ(resolveSoundFile("music_main.m4a"), kPack + "/music_main.ogg");
  EXPECT_EQ(resolveSoundFile("/where/the/phone/kept/hammer_crash.m4a"), kPack + "/hammer_crash.ogg");
  EXPECT_EQ(resolveSoundFile("main_button.wav"), kPack + "/main_button.wav");
  EXPECT_EQ(resolveSoundFile(kPack + "/main_button.wav"), kPack + "/main_button.wav");
}

TEST_F(MixerSoundEngineTest, MusicPlaysAtItsVolumeUntilStopped) {
  MixerSoundEngine mixer;
  ASSERT_TRUE(mixer.isOpen());
  mixer.preloadBackgroundMusic("music_main.m4a");
  mixer.setBackgroundMusicVolume(0.3f);
  mixer.playBackgroundMusic("music_main.m4a", true);
  EXPECT_TRUE(Mix_PlayingMusic());
  // -1 asks for the volume without changing it. 0.3 × 128 is 38.4, held as the whole number 38;
  // the engine's own getter must still give 0.3 and not 38 / 128, which is about 0.297.
  EXPECT_EQ(Mix_VolumeMusic(-1), 38);  // of 128
  EXPECT_FLOAT_EQ(mixer.getBackgroundMusicVolume(), 0.3f);

  mixer.playBackgroundMusic("music_ingame.m4a", true);  // replaces the first
  EXPECT_TRUE(Mix_PlayingMusic());
  mixer.stopBackgroundMusic(true);
  EXPECT_FALSE(Mix_PlayingMusic());
  mixer.playBackgroundMusic("music_ingame.m4a", false);  // loaded again after the release
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MixerSoundEngineTest, EffectsStopByTheirOwnId) {
  MixerSoundEngine mixer;
  ASSERT_TRUE(mixer.isOpen());
  const unsigned first = mixer.playEffect("hammer_crash.m4a", true);
  const unsigned second = mixer.playEffect("main_button.wav", true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  // With -1 Mix_Playing counts the playing channels of the whole mixer, so each count here tells
  // how many effects are left.
  EXPECT_EQ(Mix_Playing(-1), 2);

  mixer.stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer.stopEffect(first);  // already stopped: the other one plays on
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer.stopEffect(second);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerSoundEngineTest, MissingFilesAndAMissingDeviceOnlyLog) {
  LogCapture log;
  {
    // The inner block ends this mixer's life before the driver hint changes, so the next one has
    // to open the audio for itself.
    MixerSoundEngine mixer;
    mixer.playBackgroundMusic("no_such_music.m4a", true);
    EXPECT_FALSE(Mix_PlayingMusic());
    // An effect that cannot be played still gets a nonzero id, so a caller can keep it and pass it
    // to stopEffect as usual.
    EXPECT_NE(mixer.playEffect("no_such_effect.wav", false), 0u);
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no_such_driver");
  MixerSoundEngine silent;
  EXPECT_FALSE(silent.isOpen());
  silent.setBackgroundMusicVolume(0.5f);
  silent.playBackgroundMusic("music_main.m4a", true);
  // With no device open, this volume can only come from what the engine remembers itself.
  EXPECT_FLOAT_EQ(silent.getBackgroundMusicVolume(), 0.5f);
  const unsigned a = silent.playEffect("main_button.wav", false);
  const unsigned b = silent.playEffect("main_button.wav", false);
  EXPECT_NE(a, b);
  silent.stopEffect(a);
  EXPECT_TRUE(log.contains("no_such_music.ogg")) << log.dump();
  EXPECT_TRUE(log.contains("no_such_effect.wav")) << log.dump();
  EXPECT_TRUE(log.contains("playing silently")) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
