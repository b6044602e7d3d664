/*
 * Implements the scene tree: child order, transforms, stage lifecycle and drawing, with timers and
 * actions passed on to the director's scheduler and action manager. Children stay sorted by z
 * order and then by arrival, and visit relies on that to draw back to front. Setters that affect
 * geometry mark the cached transform, which updateTransform rebuilds. The running flag links the
 * parts: onEnter and onExit carry it down the tree, and it decides whether new timers and actions
 * start paused.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/SinCosRadians.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/GridState.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TurnedChildren.h"

namespace eng {
namespace {
std::size_t g_liveNodes = 0;
std::uint32_t g_arrival = 0;

Scheduler* scheduler() {
  return Director::shared()->getScheduler();
}
ActionManager* actions() {
  return Director::shared()->getActionManager();
}
}  // namespace

Node* Node::create() {
  return finishCreate(new Node(), true);
}

Node::Node() {
  ++g_liveNodes;
}

Node::~Node() {
  // Timers and actions hold their node weakly; a node that goes takes them with it.
  scheduler()->unscheduleAll(this);
  actions()->removeAllActionsFromTarget(this);
  // A child referenced elsewhere outlives this node; its parent pointer would otherwise dangle and
  // be followed by the world transform.
  for (auto& child : children_) child->parent_ = nullptr;
  --g_liveNodes;
}

std::size_t Node::liveNodeCount() {
  return g_liveNodes;
}

// ---- tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child, int zOrder, int tag) {
  // A node that already has a parent is refused, so it cannot sit in two lists; to move one,
  // remove it from its old parent first.
  if (!child || child->parent_ || child == this) return;
  child->zOrder_ = zOrder;
  child->tag_ = tag;
  child->arrival_ = ++g_arrival;
  child->parent_ = this;
  // Keep the list sorted by (z, arrival): insert after every child with z <= the new one.
  auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                              [](int z, const Ref<Node>& n) { return z < n->zOrder_; });
  // With children at z 0, 0 and 1, a new child at z 0 goes to index 2: after its equals and before
  // the higher one.
  children_.insert(pos, Ref<Node>(child));
  // Comes last, so that the child's onEnter already finds its parent and its place in the list.
  if (running_) child->onEnter();
}

// Shared by the removal methods; index must be the child's place in children_. Exit and cleanup
// run while the child is still attached, so their overrides can still reach the parent.
void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
  Ref<Node> keep(child);  // the child may die with its last reference below
  if (child->running_) child->onExit();
  // Without cleanup, the timers and actions that onExit paused are kept, and the node resumes them
  // when it is added to a running parent again.
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeChild(Node* child, bool cleanup) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(child, i, cleanup);
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back().get(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() != child) continue;
    // The list may hold the only reference, and the erase below would then destroy the child
    // before it is inserted again.
    Ref<Node> keep = children_[i];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    child->zOrder_ = zOrder;
    // A reordered child counts as newly arrived: even with an unchanged z it moves behind its
    // equals in the list and so is drawn after them.
    child->arrival_ = ++g_arrival;
    auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                [](int z, const Ref<Node>& n) { return z < n->zOrder_; });
    children_.insert(pos, keep);
    return;
  }
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& child : children_) {
    // Tags need not be unique; the first match in drawing order wins.
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

// ---- geometry -----------------------------------------------------------------------------

// Setting what a node already has (bit for bit) keeps its transform: game code often sets
// positions and scales every frame whether they moved or not.
void Node::setAnchorPoint(Point anchor) {
  setKeepingTransform(anchor_, anchor);
}
Point Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}
void Node::setContentSize(Size size) {
  setKeepingTransform(contentSize_, size);
}
void Node::setScale(float s) {
  setKeepingTransform(scaleX_, s);
  setKeepingTransform(scaleY_, s);
}
void Node::setScaleX(float s) {
  setKeepingTransform(scaleX_, s);
}
void Node::setScaleY(float s) {
  setKeepingTransform(scaleY_, s);
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  setKeepingTransform(ignoreAnchor_, ignore);
}

void Node::updateTransform() const {
  const Point ap = getAnchorPointInPoints();
  // The sine and cosine only when the rotation changed: moves and scales are far more common.
  if (needsTrig()) {
    double radians = 0, sine = 0, cosine = 1;
    clockwiseDegreesToRadians(static_cast<double>(rotation_), radians);
    sinCosRadians(radians, sine, cosine);
    keepTrig(sine, cosine);
  }
  // Reuses the stored values when the rotation has not changed since they were last kept.
  const float cs = cos_;
  const float sn = sin_;
  // T(origin + ap) · R · S · T(−ap), where origin is the position (anchor-placed nodes) or the
  // position plus the anchor offset (corner-placed nodes).
  Point pivot = ignoreAnchor_ ? position_ + ap : position_;
  Transform t;
  t.a = cs * scaleX_;
  t.b = sn * scaleX_;
  t.c = -sn * scaleY_;
  t.d = cs * scaleY_;
  // Chosen so that the anchor point lands on the pivot. Size 40 × 20, anchor (0.5, 0.5), scale 2,
  // no rotation and position (100, 50) give ap (20, 10) and a translation of (60, 30), and local
  // (20, 10) maps to (100, 50). With the anchor ignored the pivot is (120, 60) and the translation
  // (80, 40).
  t.tx = pivot.x - (t.a * ap.x + t.c * ap.y);
  t.ty = pivot.y - (t.b * ap.x + t.d * ap.y);
  transform_ = t;
  transformDirty_ = false;
}

Transform Node::nodeToWorldTransform() const {
  Transform t = nodeToParentTransform();
  // Each ancestor is multiplied on the left, so a point passes through the node's own transform
  // first and the root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Transform Node::worldToNodeTransform() const {
  return nodeToWorldTransform().inverse();
}

Point Node::convertToNodeSpace(Point world) const {
  return worldToNodeTransform().apply(world);
}
Point Node::convertToWorldSpace(Point local) const {
  return nodeToWorldTransform().apply(local);
}
Point Node::convertToNodeSpaceAR(Point world) const {
  // Measured from the anchor point instead of the bottom left corner of the content.
  return convertToNodeSpace(world) - getAnchorPointInPoints();
}
Point Node::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

Rect Node::boundingBox() const {
  // The result is in the parent's space, not in world space.
  return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---- lifecycle ----------------------------------------------------------------------------

void Node::onEnter() {
  running_ = true;
  // Children added while entering enter by themselves (addChild sees running_), so walk a copy.
  const std::vector<Ref<Node>> children = children_;
  for (const auto& child : children) {
    // An earlier sibling's onEnter may have removed this child or already brought it on stage; it
    // must not enter twice.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  // Also starts the timers and actions that were added paused while the node was off stage.
  resumeSchedulerAndActions();
}

void Node::onExit() {
  pauseSchedulerAndActions();
  running_ = false;
  const std::vector<Ref<Node>> children = children_;
  for (const auto& child : children) {
    // Passes over a child that a sibling's onExit removed, since detachChild has already made it
    // exit.
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  // The copy holds references, so a child removed by another's cleanup stays alive until the loop
  // ends.
  const std::vector<Ref<Node>> children = children_;
  for (const auto& child : children) child->cleanup();
}

// ---- actions ------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  // Off stage the action is added paused and waits for onEnter; scheduleSelector treats timers the
  // same way.
  if (action) actions()->addAction(action, this, !running_);
  return action;
}
void Node::stopAllActions() {
  actions()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
  actions()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
  actions()->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
  return actions()->getActionByTag(tag, this);
}
std::size_t Node::numberOfRunningActions() const {
  return actions()->numberOfRunningActionsInTarget(this);
}

// ---- timers -------------------------------------------------------------------------------

void Node::scheduleSelector(Selector sel, float interval, unsigned repeat, float delay) {
  scheduler()->schedule(this, sel, interval, repeat, delay, !running_);
}
void Node::unscheduleSelector(Selector sel) {
  scheduler()->unschedule(this, sel);
}
void Node::unscheduleAllSelectors() {
  scheduler()->unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
  scheduler()->pauseTarget(this);
  actions()->pauseTarget(this);
}
void Node::resumeSchedulerAndActions() {
  scheduler()->resumeTarget(this);
  actions()->resumeTarget(this);
}

// ---- drawing ------------------------------------------------------------------------------

void Node::setGrid(std::unique_ptr<GridState> grid) {
  grid_ = std::move(grid);
}

void Node::visit(const RenderState& parent) {
  if (!visible_) return;
  // Opacities multiply on a scale of 255 and round down: 200 under a parent at 128 gives 25600 /
  // 255, so 100.
  const RenderState self{parent.list, parent.world * nodeToParentTransform(),
                         static_cast<std::uint8_t>(opacity_ * parent.opacity / 255)};
  const bool gridded = grid_ && grid_->active && self.list;
  // Most nodes drawn are leaves (sprites, labels, particle systems).
  if (children_.empty() && !gridded) {
    draw(self);
    return;
  }
  // Without cascading, the children get the parent's opacity, so they ignore this node's own fade
  // but still follow those passed down from above.
  const RenderState below{self.list, self.world, cascadeOpacity_ ? self.opacity : parent.opacity};
  if (gridded) {
    self.list->beginGrid(self.world.apply(Rect{0, 0, contentSize_.width, contentSize_.height}), grid_->gridX,
                         grid_->gridY, grid_->offsets.data());
  }
  // Before the children are visited, where each would wait for its own.
  takeTurnedChildrenTrig(*this);
  std::size_t i = 0;
  // Children with negative z are drawn behind the node itself. The sorted list lets this loop stop
  // at the first z of 0 or more, and the loop after draw goes on from the same index.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(below);
  draw(self);
  for (; i < children_.size(); ++i) children_[i]->visit(below);
  // Closes the grid only after the last child, so the node's own drawing and its whole subtree
  // fall inside it.
  if (gridded) self.list->endGrid();
}

}  // namespace eng
