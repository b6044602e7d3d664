#pragma once
// Layers (window-sized, touchable), colour layers and scenes.
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node, public TouchDelegate {
 public:
  static Layer* create();  // autoreleased
  Layer();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // A touch-enabled layer registers with the touch dispatcher while it is on stage.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Default: a standard (multi-touch) delegate at priority 0.
  virtual void registerWithTouchDispatcher();

 private:
  bool touchEnabled_ = false;
};

class LayerColor : public Layer {
 public:
  static LayerColor* create(Color4B color);  // window-sized
  static LayerColor* create(Color4B color, float w, float h);
  bool initWithColor(Color4B color, float w, float h);
  void draw(const RenderState& self) override;
};

class Scene : public Node {
 public:
  static Scene* create();  // autoreleased
  Scene();
  bool init() override;
};

}  // namespace eng
