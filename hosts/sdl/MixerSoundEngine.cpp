/*
 * Plays music and effects through SDL_mixer, loading each file on first use and keeping it for
 * later plays. Both caches are keyed by the resolved file, so different paths to one file share
 * its data. open_ guards the mixer calls: when the constructor fails it stays false, and the
 * methods then only keep their own state, such as the volume and the next id.
 */
#include "hosts/sdl/MixerSoundEngine.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/Log.h"
#include "hosts/sdl/SoundFiles.h"

namespace tumbleroo::sdl {

namespace {
constexpr const char* kTag = "sound";
constexpr int kChannels = 16;

void warn(const std::string& what) {
  eng::logMessage(eng::LogPriority::Warn, kTag, what + ": " + Mix_GetError());
}
}  // namespace

MixerSoundEngine::MixerSoundEngine() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    eng::logMessage(eng::LogPriority::Warn, kTag,
                    std::string("no audio, playing silently: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  // A failure here undoes the earlier steps on the spot, because the destructor does nothing while
  // open_ is false.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    warn("no audio device, playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // One slot per channel actually allocated; 0 marks a channel that has not played yet.
  channelIds_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
}

// Playback halts before the data it uses is freed, and the data is freed before the mixer closes.
MixerSoundEngine::~MixerSoundEngine() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [file, m] : music_) Mix_FreeMusic(m);
  for (auto& [file, chunk] : effects_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is not remembered, so the next call tries the file again and warns again.
Mix_Music* MixerSoundEngine::music(const std::string& path) {
  const std::string file = resolveSoundFile(path);
  auto known = music_.find(file);
  if (known != music_.end()) return known->second;
  Mix_Music* loaded = Mix_LoadMUS(file.c_str());
  if (!loaded) {
    warn("cannot load music " + file);
    return nullptr;
  }
  music_.emplace(file, loaded);
  return loaded;
}

Mix_Chunk* MixerSoundEngine::effect(const std::string& path) {
  const std::string file = resolveSoundFile(path);
  auto known = effects_.find(file);
  if (known != effects_.end()) return known->second;
  Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
  if (!loaded) {
    warn("cannot load effect " + file);
    return nullptr;
  }
  effects_.emplace(file, loaded);
  return loaded;
}

void MixerSoundEngine::preloadBackgroundMusic(const std::string& path) {
  if (open_) music(path);
}

void MixerSoundEngine::playBackgroundMusic(const std::string& path, bool loop) {
  if (!open_) return;
  Mix_Music* m = music(path);
  if (!m) return;
  if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
    warn("cannot play music " + path);
    return;
  }
  // Set only once playback has started, so stopBackgroundMusic knows which cache entry to release.
  playing_ = resolveSoundFile(path);
}

void MixerSoundEngine::stopBackgroundMusic(bool releaseData) {
  if (!open_) return;
  Mix_HaltMusic();
  if (releaseData && !playing_.empty()) {
    auto known = music_.find(playing_);
    if (known != music_.end()) {
      Mix_FreeMusic(known->second);
      // Dropping the entry along with the data makes the next play load the file afresh instead of
      // finding a dangling pointer.
      music_.erase(known);
    }
  }
  playing_.clear();
}

void MixerSoundEngine::setBackgroundMusicVolume(float volume) {
  // The volume is kept even without a device, so the getter still reports it. Half volume, 0.5,
  // becomes 64 of the mixer's 128.
  volume_ = std::fmin(1.0f, std::fmax(0.0f, volume));
  if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void MixerSoundEngine::preloadEffect(const std::string& path) {
  if (open_) effect(path);
}

unsigned MixerSoundEngine::playEffect(const std::string& path, bool loop) {
  // The id is taken before anything can fail, so the caller gets a nonzero one even when nothing
  // sounds.
  const unsigned id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;  // 0 means no effect
  if (!open_) return id;
  Mix_Chunk* chunk = effect(path);
  if (!chunk) return id;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || static_cast<std::size_t>(channel) >= channelIds_.size()) return id;  // all channels busy
  channelIds_[static_cast<std::size_t>(channel)] = id;
  return id;
}

void MixerSoundEngine::stopEffect(unsigned id) {
  if (!open_ || id == 0) return;
  for (std::size_t channel = 0; channel < channelIds_.size(); ++channel) {
    const int c = static_cast<int>(channel);
    // A slot keeps its id after the effect ends, hence the check that the channel is playing. A
    // newer effect on the channel overwrites the slot, so an old id does not stop it.
    if (channelIds_[channel] == id && Mix_Playing(c)) Mix_HaltChannel(c);
  }
}

}  // namespace tumbleroo::sdl
