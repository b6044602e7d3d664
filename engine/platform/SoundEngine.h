#pragma once
// The sound engine interface: one background-music channel and fire-and-forget effects by id.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SoundEngine {
 public:
  virtual ~SoundEngine() = default;
  virtual void preloadBackgroundMusic(const std::string& path) = 0;
  virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
  virtual void stopBackgroundMusic(bool releaseData) = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual float getBackgroundMusicVolume() const = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  // Returns the effect's id (never 0).
  virtual unsigned playEffect(const std::string& path, bool loop) = 0;
  virtual void stopEffect(unsigned id) = 0;

  // The process-wide engine; a recording engine until a host installs another.
  static SoundEngine* shared();
  // Replaces (and destroys) the current engine; none installs a fresh recording engine.
  static void install(std::unique_ptr<SoundEngine> engine);
};

// Records every call; what tests and the headless host use.
class RecordingSoundEngine : public SoundEngine {
 public:
  struct Call {
    std::string op;     // "preloadMusic", "playMusic", "stopMusic", "volume", "preloadEffect", "playEffect",
                        // "stopEffect"
    std::string path;   // empty where none
    float value = 0;    // volume, loop flag (1/0) of playMusic, releaseData (1/0) of stopMusic, or effect id
    bool loop = false;  // the loop flag of playMusic and playEffect
  };
  void preloadBackgroundMusic(const std::string& path) override;
  void playBackgroundMusic(const std::string& path, bool loop) override;
  void stopBackgroundMusic(bool releaseData) override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return volume_; }
  void preloadEffect(const std::string& path) override;
  unsigned playEffect(const std::string& path, bool loop) override;
  void stopEffect(unsigned id) override;

  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  // The music now playing (empty when stopped).
  const std::string& currentMusic() const { return music_; }

 private:
  std::vector<Call> calls_;
  std::string music_;
  float volume_ = 1.0f;
  unsigned nextId_ = 1;
};

}  // namespace eng
