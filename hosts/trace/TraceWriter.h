#pragma once
// Writes the game's events as JSON Lines; every line has "frame" and "event".
#include <cstdio>
#include <string>
#include <vector>

#include "game/GameObserver.h"

namespace tumbleroo::trace {

class TraceWriter : public GameObserver {
 public:
  // Takes an open stream (or none: events are dropped).
  explicit TraceWriter(std::FILE* out) : out_(out) {}
  void setFrame(long frame) { frame_ = frame; }

  void onSpawn(float x, float prevX, int tag) override;
  void onTap(float x, float y, bool accepted) override;
  void onJudge(const Judgement& j) override;
  void onStamp(const std::vector<float>& durations) override;
  void onBonus(int added, int total) override;
  void onGameOver(int score, float targetX, bool personal, bool allTime) override;
  void onRace(const std::string& kind, const std::string& name, bool confetti) override;
  void onScene(const std::string& name, int mode);  // mode < 0: none
  void onFrame(float speed, float zoom, float scale, const std::vector<float>& targets, bool hitStop);

 private:
  // Starts a line with the frame and the event name; fields follow with add*.
  void begin(const char* event);
  void addFloat(const char* key, float value);
  void addInt(const char* key, long value);
  void addBool(const char* key, bool value);
  void addString(const char* key, const std::string& value);
  void addFloats(const char* key, const std::vector<float>& values);
  void end();

  std::FILE* out_;
  long frame_ = 0;
  std::string line_;
};

}  // namespace tumbleroo::trace
