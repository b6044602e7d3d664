#pragma once
// Owns the scene stack, the scheduler, the touch dispatcher and the frame step.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/graphics/DrawList.h"

namespace eng {

class ActionManager;
class Scene;
class Scheduler;
class TouchDispatcher;

// The surface the game draws on: its size in pixels and the design size it shows.
class GLView {
 public:
  static GLView* shared();
  void setFrameSize(float width, float height);
  Size getFrameSize() const { return frame_; }
  // Design size in points; the design space is scaled uniformly into the frame and centred.
  void setDesignResolutionSize(float width, float height);
  Size getDesignResolutionSize() const { return design_; }
  float getScale() const;
  Point getViewportOrigin() const;  // pixels from the frame's top left to the design space's
  // Surface pixels (origin top left) to design points (origin bottom left), and back.
  Point viewToDesign(Point view) const;
  Point designToView(Point design) const;

 private:
  Size frame_{480, 320};
  Size design_{480, 320};
};

class Director {
 public:
  static Director* shared();

  void setOpenGLView(GLView* view) { view_ = view; }
  GLView* getOpenGLView() const { return view_; }
  // Window size in design points (480 × 320).
  Size getWinSize() const;
  Point convertToGL(Point viewLocation) const;

  void setDisplayStats(bool display) { displayStats_ = display; }
  bool isDisplayStats() const { return displayStats_; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }

  // Scene changes take effect at the start of the next frame.
  void runWithScene(Scene* scene);
  // The new scene becomes the only scene: every scene of the stack is discarded.
  void replaceScene(Scene* scene);
  // The running scene leaves the stage (timers and actions stand still) under the new one.
  void pushScene(Scene* scene);
  // The top scene is discarded; the one beneath enters the stage again.
  void popScene();
  Scene* getRunningScene() const { return running_.get(); }
  // Told, at the start of a frame, of every new running scene once it has entered the stage
  // (tools that trace a session; none by default).
  void setRunningSceneListener(std::function<void(Scene*)> listener) { sceneListener_ = std::move(listener); }
  std::size_t getSceneCount() const { return stack_.size(); }

  // A paused director draws but does not advance timers, actions or frame callbacks.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Called after the surface was recreated.
  void setGLDefaultValues() { ++glDefaultsCount_; }
  int getGLDefaultsCount() const { return glDefaultsCount_; }

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const;
  TouchDispatcher* getTouchDispatcher() const { return touches_.get(); }

  // One frame of getAnimationInterval() seconds: pending scene change, scheduler tick, visit
  // into the draw list, autorelease pool drain.
  void drawScene();
  const DrawList& getDrawList() const { return drawList_; }
  std::uint64_t getTotalFrames() const { return frames_; }

  // Discards every scene, timer, action and touch delegate (tests and hosts start afresh).
  void reset();

 private:
  Director();
  // Brings the top of the stack on stage: the old running scene leaves (and is cleaned up when
  // no longer stacked), the new one enters.
  void applyNextScene();

  GLView* view_ = nullptr;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TouchDispatcher> touches_;
  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  std::vector<Ref<Scene>> discarded_;
  std::function<void(Scene*)> sceneListener_;
  bool paused_ = false;
  bool displayStats_ = true;
  double interval_ = 1.0 / 60;
  int glDefaultsCount_ = 0;
  std::uint64_t frames_ = 0;
  DrawList drawList_;
};

}  // namespace eng
