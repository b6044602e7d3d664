/*
 * Turns numeric sound types into file names and hands their full paths to the shared sound engine.
 * Callers get the one object from shared(), which preloads all four sounds before its first
 * return. Both play methods ask the settings database first and leave the engine alone when their
 * switch is off. The id of the last started effect is the only state kept between plays:
 * playEffectType writes it and stopEffect reads it.
 */
#include "app/TXManagerAudio.h"

#include <string>

#include "TXLibrary/storage/TXDBManager.h"
#include "app/MusicVolumes.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundEngine.h"

bool TXManagerAudio::needsInit = true;

namespace {

constexpr const char* kMusicMainFile = "music_main.m4a";
constexpr const char* kMusicInGameFile = "music_ingame.m4a";
constexpr const char* kHammerFile = "hammer_crash.m4a";
constexpr const char* kButtonFile = "main_button.wav";

std::string fullPath(const char* file) {
  return eng::FileUtils::shared()->fullPathForFilename(file);
}

eng::SoundEngine* sound() {
  return eng::SoundEngine::shared();
}

const char* effectFile(int type) {
  if (type == TXManagerAudio::kEffectHammer) return kHammerFile;
  // The help button asks for 1001; a button that clicks is what players expect.
  if (type == TXManagerAudio::kEffectButton) return kButtonFile;
  return nullptr;
}

}  // namespace

TXManagerAudio* TXManagerAudio::instance() {
  // Made once and never destroyed: a node destroyed at exit would reach an engine already gone.
  static TXManagerAudio* const made = new TXManagerAudio;
  return made;
}

TXManagerAudio* TXManagerAudio::shared() {
  TXManagerAudio* audio = instance();
  if (needsInit) {
    audio->init();
    needsInit = false;
  }
  return audio;
}

void TXManagerAudio::resetForTesting() {
  // Goes through instance(), since shared() could preload here; the object itself is kept and only
  // its state is reset.
  instance()->lastEffectId = 0;
  needsInit = true;
}

bool TXManagerAudio::init() {
  sound()->preloadBackgroundMusic(fullPath(kMusicMainFile));
  sound()->preloadBackgroundMusic(fullPath(kMusicInGameFile));
  sound()->preloadEffect(fullPath(kHammerFile));
  sound()->preloadEffect(fullPath(kButtonFile));
  return true;
}

void TXManagerAudio::playBackgroundMusicType(int type) {
  if (!TXDBManager::shared()->getSettingBoolForType(TXDBManager::kTypeMusic)) return;
  if (type == kMusicInGame) {
    sound()->setBackgroundMusicVolume(kInGameMusicVolume);
    sound()->playBackgroundMusic(fullPath(kMusicInGameFile), true);
  } else if (type == kMusicMainMenu) {
    sound()->setBackgroundMusicVolume(kMainMenuMusicVolume);
    sound()->playBackgroundMusic(fullPath(kMusicMainFile), true);
  }
}

void TXManagerAudio::stopBackgroundMusic() {
  sound()->stopBackgroundMusic(false);
}

void TXManagerAudio::playEffectType(int type) {
  if (!TXDBManager::shared()->getSettingBoolForType(TXDBManager::kTypeSoundEffects)) return;
  // An unknown type such as 1002 yields nullptr, so nothing plays and lastEffectId still names the
  // earlier effect.
  if (const char* file = effectFile(type)) lastEffectId = sound()->playEffect(fullPath(file), false);
}

void TXManagerAudio::stopEffect() {
  // Only the newest id is kept, so after two effects in a row this reaches the second alone.
  sound()->stopEffect(lastEffectId);
}
