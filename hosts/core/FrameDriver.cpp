/*
 * Touches wait in a queue and reach the engine's dispatcher at the start of a director frame. The
 * four touch methods append to queue_; step() calls deliver(), which empties it, then draws the
 * scene and counts the frame. active_ carries a finger's Touch object from its Began to its Ended
 * or Cancelled, so the engine sees one object through the whole gesture.
 */
#include "hosts/core/FrameDriver.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace tumbleroo::core {

using namespace eng;

FrameDriver::FrameDriver() = default;
FrameDriver::~FrameDriver() = default;

void FrameDriver::touchDown(int id, Point design) {
  queue_.push_back({Phase::Began, id, design});
}
void FrameDriver::touchMove(int id, Point design) {
  queue_.push_back({Phase::Moved, id, design});
}
void FrameDriver::touchUp(int id, Point design) {
  queue_.push_back({Phase::Ended, id, design});
}
void FrameDriver::touchCancel(int id, Point design) {
  queue_.push_back({Phase::Cancelled, id, design});
}

void FrameDriver::tap(Point design, int id) {
  touchDown(id, design);
  touchUp(id, design);
}

void FrameDriver::deliver() {
  Director* director = Director::shared();
  GLView* view = director->getOpenGLView();
  auto toView = [&](Point design) { return view ? view->designToView(design) : design; };
  TouchDispatcher* dispatcher = director->getTouchDispatcher();

  // Consecutive events of one phase go out together, as one multi-touch event.
  std::size_t i = 0;
  // The inner loop moves i on, so Began 1, Began 2, Moved 1 goes out as a Began set of two, then a
  // Moved set of one, in the order queued.
  while (i < queue_.size()) {
    const Phase phase = queue_[i].phase;
    TouchSet set;
    // set holds plain pointers; keep owns a reference to each touch until the dispatch is done,
    // since an ended touch has already left active_.
    std::vector<Ref<Touch>> keep;
    for (; i < queue_.size() && queue_[i].phase == phase; ++i) {
      const Event& e = queue_[i];
      Ref<Touch> touch;
      if (phase == Phase::Began) {
        touch = Ref<Touch>::adopt(new Touch(e.id, toView(e.design)));
        active_[e.id] = touch;
      } else {
        auto it = active_.find(e.id);
        // An id that is not down is dropped, which can leave the set empty; the check after the
        // loop then sends nothing.
        if (it == active_.end()) continue;
        touch = it->second;
        touch->moveTo(toView(e.design));
        if (phase == Phase::Ended || phase == Phase::Cancelled) active_.erase(it);
      }
      keep.push_back(touch);
      set.push_back(touch.get());
    }
    if (set.empty()) continue;
    if (phase == Phase::Began) dispatcher->touchesBegan(set);
    if (phase == Phase::Moved) dispatcher->touchesMoved(set);
    if (phase == Phase::Ended) dispatcher->touchesEnded(set);
    if (phase == Phase::Cancelled) dispatcher->touchesCancelled(set);
  }
  queue_.clear();
}

void FrameDriver::step(int frames) {
  for (int f = 0; f < frames; ++f) {
    // With frames = 3, the touches queued beforehand all land in the first frame.
    deliver();
    Director::shared()->drawScene();
    ++frames_;
  }
}

}  // namespace tumbleroo::core
