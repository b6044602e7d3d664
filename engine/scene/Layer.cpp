/*
 * Provides window-sized layers that can take touches, plain coloured rectangles and scenes. Sizes
 * are read from the director during init, so a later change of design size does not reach existing
 * objects. The touch flag records what is wanted, while registration with the dispatcher follows
 * the stage: entering registers, leaving removes, and setTouchEnabled does either at once on a
 * running layer.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/DrawList.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

Layer* Layer::create() {
  auto* layer = new Layer();
  return finishCreate(layer, layer->init());
}

Layer::Layer() {
  // The position then places the bottom left corner, while the anchor set next stays the pivot for
  // rotation and scale.
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
}

bool Layer::init() {
  setContentSize(Director::shared()->getWinSize());
  return true;
}

void Layer::onEnter() {
  // Comes before Node::onEnter, which enters the children, so a layer registers ahead of the
  // layers inside it.
  if (touchEnabled_) registerWithTouchDispatcher();
  Node::onEnter();
}

void Layer::onExit() {
  if (touchEnabled_) Director::shared()->getTouchDispatcher()->removeDelegate(this);
  Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  // Off stage only the flag changes; onEnter acts on it later.
  if (!running_) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    Director::shared()->getTouchDispatcher()->removeDelegate(this);
  }
}

void Layer::registerWithTouchDispatcher() {
  Director::shared()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

LayerColor* LayerColor::create(Color4B color) {
  const Size win = Director::shared()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float w, float h) {
  auto* layer = new LayerColor();
  return finishCreate(layer, layer->initWithColor(color, w, h));
}

bool LayerColor::initWithColor(Color4B color, float w, float h) {
  if (!Layer::init()) return false;
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  // Must follow Layer::init, which sets the window size.
  setContentSize({w, h});
  return true;
}

void LayerColor::draw(const RenderState& self) {
  if (!self.list || self.opacity == 0) return;
  // Takes the opacity worked out by visit, so fades of ancestors show as well.
  const Color4B c{color_.r, color_.g, color_.b, self.opacity};
  const Transform& t = self.world;
  const float w = contentSize_.width, h = contentSize_.height;
  // Corners in the order bottom left, bottom right, top left, top right, before the transform.
  const Point p[4] = {t.apply(Point{0, 0}), t.apply(Point{w, 0}), t.apply(Point{0, h}), t.apply(Point{w, h})};
  Quad quad;
  for (int i = 0; i < 4; ++i) quad.v[i] = Vertex{p[i].x, p[i].y, 0, 0, c};
  self.list->addQuad(nullptr, BlendMode::Alpha, quad);
}

Scene* Scene::create() {
  auto* scene = new Scene();
  return finishCreate(scene, scene->init());
}

Scene::Scene() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
}

bool Scene::init() {
  setContentSize(Director::shared()->getWinSize());
  return true;
}

}  // namespace eng
