/*
 * Holds the process's one sound engine and implements the recording engine, which makes no sound.
 * Each of its overrides here appends a Call, and those for music and volume also update the state
 * that the getters report. Clearing the recorded calls resets neither that state nor the effect
 * ids.
 */
#include "engine/platform/SoundEngine.h"

#include <utility>

namespace eng {
namespace {

std::unique_ptr<SoundEngine>& installed() {
  static std::unique_ptr<SoundEngine> engine = std::make_unique<RecordingSoundEngine>();
  return engine;
}

}  // namespace

SoundEngine* SoundEngine::shared() {
  return installed().get();
}

void SoundEngine::install(std::unique_ptr<SoundEngine> engine) {
  if (!engine) engine = std::make_unique<RecordingSoundEngine>();
  // The old engine is destroyed here, so a pointer obtained from shared() must not be kept across
  // an install.
  installed() = std::move(engine);
}

void RecordingSoundEngine::preloadBackgroundMusic(const std::string& path) {
  calls_.push_back({"preloadMusic", path});
}

void RecordingSoundEngine::playBackgroundMusic(const std::string& path, bool loop) {
  calls_.push_back({"playMusic", path, loop ? 1.0f : 0.0f, loop});
  music_ = path;
}

void RecordingSoundEngine::stopBackgroundMusic(bool releaseData) {
  calls_.push_back({"stopMusic", "", releaseData ? 1.0f : 0.0f});
  music_.clear();
}

void RecordingSoundEngine::setBackgroundMusicVolume(float volume) {
  calls_.push_back({"volume", "", volume});
  volume_ = volume;
}

void RecordingSoundEngine::preloadEffect(const std::string& path) {
  calls_.push_back({"preloadEffect", path});
}

unsigned RecordingSoundEngine::playEffect(const std::string& path, bool loop) {
  // Unsigned overflow brings nextId_ back to 0 after the largest id; numbering then starts again
  // at 1.
  if (nextId_ == 0) nextId_ = 1;  // 0 means "no effect" to callers, even after wrap-around
  const unsigned id = nextId_++;
  calls_.push_back({"playEffect", path, static_cast<float>(id), loop});
  return id;
}

void RecordingSoundEngine::stopEffect(unsigned id) {
  calls_.push_back({"stopEffect", "", static_cast<float>(id)});
}

}  // namespace eng
