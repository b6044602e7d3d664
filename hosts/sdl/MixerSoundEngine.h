#pragma once
// The sound engine on SDL_mixer: one music stream, effects on mixing channels, ids handed out
// per effect play. Without an audio device (logged once) every call is accepted and silent.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/SoundEngine.h"

namespace tumbleroo::sdl {

class MixerSoundEngine : public eng::SoundEngine {
 public:
  MixerSoundEngine();
  ~MixerSoundEngine() override;
  MixerSoundEngine(const MixerSoundEngine&) = delete;
  MixerSoundEngine& operator=(const MixerSoundEngine&) = delete;

  void preloadBackgroundMusic(const std::string& path) override;
  void playBackgroundMusic(const std::string& path, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  // 0 (silent) to 1 (full).
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return volume_; }
  void preloadEffect(const std::string& path) override;
  unsigned playEffect(const std::string& path, bool loop) override;
  void stopEffect(unsigned id) override;

  bool isOpen() const { return open_; }

 private:
  Mix_Music* music(const std::string& path);
  Mix_Chunk* effect(const std::string& path);

  bool open_ = false;
  std::map<std::string, Mix_Music*> music_;  // by resolved file
  std::map<std::string, Mix_Chunk*> effects_;
  std::string playing_;  // resolved file of the music now playing
  float volume_ = 1.0f;
  unsigned nextId_ = 1;
  std::vector<unsigned> channelIds_;  // the id of the effect last started on each channel
};

}  // namespace tumbleroo::sdl
