#pragma once
// Runs the library as the app would, at 60 frames per second of simulated time, and traces it.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "hosts/core/FrameDriver.h"
#include "hosts/core/GameInput.h"
#include "hosts/headless/Bot.h"
#include "hosts/headless/SimOptions.h"
#include "hosts/headless/SoakReport.h"
#include "hosts/replay/ReplaySession.h"
#include "hosts/trace/SceneTrace.h"
#include "hosts/trace/TraceWriter.h"

namespace eng {
class Scene;
}
class StartScene;

namespace tumbleroo::headless {

class SimRunner {
 public:
  SimRunner(const SimOptions& options, std::FILE* trace);
  // Plays until the last game is over or the frame cap; returns the exit status. With a replay
  // (begun on host()), its recorded input is played instead, to its last frame.
  int run(replay::ReplaySession* replay = nullptr);
  // The frames the game is fed through.
  const core::FrameDriver& host() const { return host_; }
  // Called after every frame with the number of frames run so far.
  void setFrameHook(std::function<void(long frame)> hook) { frameHook_ = std::move(hook); }
  const std::vector<int>& scores() const { return scores_; }
  long framesRun() const { return totalFrames_; }

 private:
  void onSceneEntered(eng::Scene* scene);
  void planFrame();
  void planPause();
  void traceFrame();

  SimOptions options_;
  trace::TraceWriter trace_;
  trace::SceneTrace scenes_;
  Bot bot_;
  SoakReport soak_;
  core::FrameDriver host_;
  core::GameInput input_{host_};
  // Frames since the current game scene first entered, the frames under the pause scene included.
  long gameFrame_ = 0;
  StartScene* lastGame_ = nullptr;  // identity only, never dereferenced
  bool resumed_ = false;
  long totalFrames_ = 0;
  std::function<void(long frame)> frameHook_;
  std::vector<int> scores_;
};

}  // namespace tumbleroo::headless
