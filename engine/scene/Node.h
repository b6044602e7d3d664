#pragma once
// The scene-graph node: a transform, appearance, ordered children, lifecycle, actions and timers.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace eng {

class Action;
class DrawList;
class Touch;
struct GridState;

inline constexpr int kTagInvalid = -1;

// The same bit pattern: unlike ==, tells 0 from -0 and finds a NaN equal to itself.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What a visit hands down the tree.
struct RenderState {
  DrawList* list = nullptr;
  Transform world;             // node-to-design-space transform of the parent
  std::uint8_t opacity = 255;  // what the nodes above hand down: 255 unless one of them cascades
};

class Node : public Object {
 public:
  static Node* create();  // autoreleased plain node
  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // ---- tree -------------------------------------------------------------------------------
  // Children are ordered by z-order, then by the order of adding. Adding to a running parent
  // makes the child enter the stage at once.
  virtual void addChild(Node* child, int zOrder, int tag);
  void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kTagInvalid); }
  void addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }
  virtual void removeChild(Node* child, bool cleanup);
  void removeChildByTag(int tag, bool cleanup);
  void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParentAndCleanup(bool cleanup);
  void reorderChild(Node* child, int zOrder);
  Node* getChildByTag(int tag) const;
  const std::vector<Ref<Node>>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  int getZOrder() const { return zOrder_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // ---- geometry (design points; angles in degrees, positive clockwise) --------------------
  // Inline, with setRotation: moves and turns run every frame on many nodes.
  void setPosition(Point p) { setKeepingTransform(position_, p); }
  void setPosition(float x, float y) { setPosition(Point{x, y}); }
  Point getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setAnchorPoint(Point anchor);
  Point getAnchorPoint() const { return anchor_; }
  Point getAnchorPointInPoints() const;
  virtual void setContentSize(Size size);
  Size getContentSize() const { return contentSize_; }
  void setScale(float s);
  void setScaleX(float s);
  void setScaleY(float s);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees) { setKeepingTransform(rotation_, degrees); }
  float getRotation() const { return rotation_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // Layers and scenes are placed by their lower-left corner; the anchor is then only the pivot.
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  // ---- appearance --------------------------------------------------------------------------
  // A node's opacity (and so a fade run on it) acts on the node itself. A node that cascades
  // its opacity also hands it down to every node below it, as a pop-up whose labels fade with it.
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t getOpacity() const { return opacity_; }
  void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
  bool isCascadeOpacity() const { return cascadeOpacity_; }
  virtual void setColor(Color3B color) { color_ = color; }
  Color3B getColor() const { return color_; }

  // ---- transforms --------------------------------------------------------------------------
  // Inline: every visit asks, and most nodes have not moved since the last one.
  const Transform& nodeToParentTransform() const {
    if (transformDirty_) updateTransform();
    return transform_;
  }
  Transform nodeToWorldTransform() const;
  Transform worldToNodeTransform() const;
  Point convertToNodeSpace(Point world) const;
  Point convertToWorldSpace(Point local) const;
  Point convertToNodeSpaceAR(Point world) const;  // relative to the anchor point
  Point convertTouchToNodeSpace(const Touch* touch) const;
  // The content rectangle in the parent's coordinates.
  Rect boundingBox() const;

  // ---- lifecycle (the only door through which the stage reaches a subtree) ----------------
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops the actions and timers of this node and its whole subtree.
  virtual void cleanup();

  // ---- actions -----------------------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t numberOfRunningActions() const;

  // ---- timers (seconds of scheduler time; interval 0 runs every frame) --------------------
  void scheduleSelector(Selector selector, float interval, unsigned repeat, float delay);
  void unscheduleSelector(Selector selector);
  void unscheduleAllSelectors();
  template <class T>
  void schedule(void (T::*fn)(float), float interval = 0) {
    scheduleSelector(eng::selector(fn), interval, kRepeatForever, 0);
  }
  template <class T>
  void scheduleOnce(void (T::*fn)(float), float delay) {
    scheduleSelector(eng::selector(fn), 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*fn)(float)) {
    unscheduleSelector(eng::selector(fn));
  }
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  // ---- drawing -----------------------------------------------------------------------------
  virtual void visit(const RenderState& parent);
  virtual void draw(const RenderState& self) { (void)self; }
  // Grid effect state, present while a grid action runs on this node.
  GridState* grid() const { return grid_.get(); }
  void setGrid(std::unique_ptr<GridState> grid);

  // Number of nodes alive in the process (for soak checks).
  static std::size_t liveNodeCount();

 protected:
  void markTransformDirty() { transformDirty_ = true; }
  // Sets a field of the transform, which stays valid when the value is the same bit for bit;
  // true when it changed.
  template <class T>
  bool setKeepingTransform(T& field, const T& value) {
    if (sameBits(field, value)) return false;
    field = value;
    markTransformDirty();
    return true;
  }
  void sortChildrenIfNeeded();
  void detachChild(Node* child, std::size_t index, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  int zOrder_ = 0;
  int tag_ = kTagInvalid;
  std::uint32_t arrival_ = 0;

  Point position_;
  Point anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  bool running_ = false;
  std::uint8_t opacity_ = 255;
  bool cascadeOpacity_ = false;
  Color3B color_;

 private:
  void updateTransform() const;
  // Takes the sines and cosines of turned children a batch at a time (TurnedChildren.cpp).
  friend void takeTurnedChildrenTrig(const Node& parent);
  // The cosine and sine the transform uses, kept for the rotation they were taken for.
  bool needsTrig() const { return !sameBits(trigRotation_, rotation_); }
  void keepTrig(double sine, double cosine) const {
    cos_ = static_cast<float>(cosine);
    sin_ = static_cast<float>(sine);
    trigRotation_ = rotation_;
  }

  mutable Transform transform_;
  mutable bool transformDirty_ = true;
  // The rotation whose cosine and sine the transform last used.
  mutable float trigRotation_ = 0;
  mutable float cos_ = 1, sin_ = -0.0f;
  std::unique_ptr<GridState> grid_;
};

}  // namespace eng
