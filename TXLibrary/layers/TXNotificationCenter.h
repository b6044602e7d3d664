#pragma once
// Puts things over whatever scene is showing: the key window with the advertisement picture,
// and the modal waiting message.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class LayerColor;
class Menu;
}  // namespace eng

class TXNotificationCenter : public eng::Layer {
 public:
  static constexpr int kKeyWindowTag = 81234567;

  static TXNotificationCenter* shared();
  bool init() override;

  // The main layer of the scene now showing; gets a new key window each time.
  void setActivitySceneDelegate(eng::Layer* scene);
  eng::Layer* getActivityScene() const { return activityScene; }
  void addKeyWindow();
  eng::Layer* getKeyWindow() const { return keyWindow; }

 private:
  eng::Layer* activityScene = nullptr;
  eng::Layer* keyWindow = nullptr;
};
