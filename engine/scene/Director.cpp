/*
 * Maps surface pixels to design points and steps the game frame by frame. Scene calls only edit
 * stack_ and discarded_, so the running scene can differ from the top of the stack until the next
 * drawScene. That call first applies the change, then ticks the scheduler unless paused, visits
 * the running scene into the draw list and drains the autorelease pool.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

namespace eng {

GLView* GLView::shared() {
  static GLView* view = new GLView();  // lives for the process, like the surface it stands for
  return view;
}

void GLView::setFrameSize(float width, float height) {
  frame_ = {width, height};
}
void GLView::setDesignResolutionSize(float width, float height) {
  design_ = {width, height};
}

float GLView::getScale() const {
  if (design_.width <= 0 || design_.height <= 0) return 1;
  // The smaller ratio keeps the whole design area visible: a 1136 × 640 frame with a 480 × 320
  // design gives min(2.37, 2) = 2.
  return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

Point GLView::getViewportOrigin() const {
  const float s = getScale();
  // Half of what the scaled design leaves free: (1136 - 960) / 2 = 88 pixels on the left and 0 at
  // the top in that frame.
  return {(frame_.width - design_.width * s) / 2, (frame_.height - design_.height * s) / 2};
}

Point GLView::viewToDesign(Point view) const {
  const float s = getScale();
  const Point o = getViewportOrigin();
  // Subtracting from the height flips y: pixel (88, 640) in that frame becomes design point (0,
  // 0), the bottom left.
  return {(view.x - o.x) / s, design_.height - (view.y - o.y) / s};
}

Point GLView::designToView(Point design) const {
  const float s = getScale();
  const Point o = getViewportOrigin();
  return {design.x * s + o.x, (design_.height - design.y) * s + o.y};
}

Director* Director::shared() {
  // Never destroyed: nodes of static lifetime unschedule themselves through it at exit.
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), touches_(std::make_unique<TouchDispatcher>()) {}

ActionManager* Director::getActionManager() const {
  return scheduler_->actionManager();
}

Size Director::getWinSize() const {
  return view_ ? view_->getDesignResolutionSize() : Size{480, 320};
}

Point Director::convertToGL(Point viewLocation) const {
  if (!view_) return {viewLocation.x, getWinSize().height - viewLocation.y};
  return view_->viewToDesign(viewLocation);
}

void Director::runWithScene(Scene* scene) {
  // Only starts an empty director; once a scene is stacked or running, the call does nothing.
  if (!scene || running_ || !stack_.empty()) return;
  stack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  for (auto& old : stack_) {
    // The running scene is left out because applyNextScene takes it off stage itself; the others
    // would get no cleanup without this list.
    if (old != running_) discarded_.push_back(old);
  }
  stack_.clear();
  stack_.emplace_back(scene);
}

void Director::pushScene(Scene* scene) {
  if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
  // The last scene cannot be popped, so a started director keeps something to show.
  if (stack_.size() <= 1) return;
  if (stack_.back() != running_) discarded_.push_back(stack_.back());
  stack_.pop_back();
}

void Director::applyNextScene() {
  Scene* top = stack_.empty() ? nullptr : stack_.back().get();
  if (top != running_.get()) {
    if (running_) {
      const bool stillStacked =
          std::any_of(stack_.begin(), stack_.end(), [&](const Ref<Scene>& s) { return s == running_; });
      // A scene covered by a push only exits and keeps its timers and actions paused for its
      // return. One that was popped or replaced is cleaned up too. running_ still holds it here,
      // even when the stack has let go.
      if (running_->isRunning()) running_->onExit();
      if (!stillStacked) running_->cleanup();
    }
    running_ = top;
    if (running_) running_->onEnter();
    if (running_ && sceneListener_) sceneListener_(running_.get());
  }
  // Scenes dropped from under the top (a paused game under the pause scene) go now.
  std::vector<Ref<Scene>> dropped;
  // Emptied by swap first, so a callback below that discards another scene does not change the
  // vector being walked.
  dropped.swap(discarded_);
  for (auto& scene : dropped) {
    const bool stillStacked =
        std::any_of(stack_.begin(), stack_.end(), [&](const Ref<Scene>& s) { return s == scene; });
    // A scene that was dropped and then stacked again before this frame stays usable.
    if (stillStacked) continue;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
  }
}

void Director::drawScene() {
  applyNextScene();
  // The step is the set interval, not measured time, so equal frame counts advance the game
  // equally.
  if (!paused_) scheduler_->tick(static_cast<float>(interval_));
  // A scene change asked for during this frame's callbacks shows from the next frame on.
  drawList_.clear();
  if (running_) {
    RenderState root;
    root.list = &drawList_;
    running_->visit(root);
  }
  ++frames_;
  AutoreleasePool::drain();
}

void Director::reset() {
  if (running_ && running_->isRunning()) running_->onExit();
  for (auto& scene : stack_) scene->cleanup();
  for (auto& scene : discarded_) scene->cleanup();
  stack_.clear();
  discarded_.clear();
  // The last references go before the scheduler is reset, as destroyed nodes remove their timers
  // and actions through it.
  running_.reset();
  AutoreleasePool::drain();
  scheduler_->reset();
  touches_->removeAllDelegates();
  sceneListener_ = nullptr;
  // A fresh start replays the engine's own effects (grid shakes) the same way every time.
  Random::shared().seed(Random::kDefaultSeed);
  view_ = nullptr;
  drawList_.clear();
  paused_ = false;
  displayStats_ = true;
  interval_ = 1.0 / 60;
  glDefaultsCount_ = 0;
  frames_ = 0;
}

}  // namespace eng
