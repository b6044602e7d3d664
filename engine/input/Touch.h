#pragma once
// A finger (or the mouse) on the surface, and the interfaces through which nodes receive touches.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

class Touch : public Object {
 public:
  Touch(int id, Point viewLocation) : id_(id), view_(viewLocation), previousView_(viewLocation) {}
  int getId() const { return id_; }
  // Surface coordinates: pixels, origin at the top left.
  Point getLocationInView() const { return view_; }
  Point getPreviousLocationInView() const { return previousView_; }
  // Design space: points of the 480 × 320 space, origin at the bottom left.
  Point getLocation() const;
  Point getPreviousLocation() const;
  void moveTo(Point viewLocation) {
    previousView_ = view_;
    view_ = viewLocation;
  }

 private:
  int id_;
  Point view_;
  Point previousView_;
};

using TouchSet = std::vector<Touch*>;

// Targeted delegates get one touch at a time and may claim it in touchBegan; standard delegates
// get every unclaimed touch of an event together.
class TouchDelegate {
 public:
  virtual ~TouchDelegate();
  virtual bool touchBegan(Touch* touch) {
    (void)touch;
    return false;
  }
  virtual void touchMoved(Touch* touch) { (void)touch; }
  virtual void touchEnded(Touch* touch) { (void)touch; }
  virtual void touchCancelled(Touch* touch) { (void)touch; }

  virtual void touchesBegan(const TouchSet& touches) { (void)touches; }
  virtual void touchesMoved(const TouchSet& touches) { (void)touches; }
  virtual void touchesEnded(const TouchSet& touches) { (void)touches; }
  virtual void touchesCancelled(const TouchSet& touches) { (void)touches; }
};

}  // namespace eng
