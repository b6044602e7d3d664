#include "hosts/trace/WindowTrace.h"

#include "engine/scene/Director.h"
#include "game/StartScene.h"

namespace tumbleroo::trace {

WindowTrace::WindowTrace(std::FILE* file) : file_(file), writer_(file), scenes_(writer_) {
  eng::Director::shared()->setRunningSceneListener(
      [this](eng::Scene* scene) { scenes_.sceneEntered(scene); });
  StartScene::setObserver(&writer_);
}

std::unique_ptr<WindowTrace> WindowTrace::open(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write the trace " + path;
    return nullptr;
  }
  // Line by line, so that a trace read while the game runs (the page's, by its tests) holds
  // every event so far; a game writes a few lines a second.
  std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
  return std::unique_ptr<WindowTrace>(new WindowTrace(file));
}

bool WindowTrace::close() {
  if (!file_) return true;
  StartScene::setObserver(nullptr);
  eng::Director::shared()->setRunningSceneListener(nullptr);
  const bool written = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return written && closed;
}

WindowTrace::~WindowTrace() {
  close();
}

}  // namespace tumbleroo::trace
