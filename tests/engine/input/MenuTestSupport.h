#pragma once
// Helpers of the menu tests: a finger that talks to the director's touch dispatcher in view
// pixels, a layer that counts the touches reaching it, and plain items with a known touch area.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace tumbleroo::test {

class Finger {
 public:
  explicit Finger(int id = 0) : id_(id) {}
  ~Finger();
  // Design points; converted to view pixels as a host would send them.
  void down(eng::Point design);
  void move(eng::Point design);
  void up(eng::Point design);
  void cancel();
  void tap(eng::Point design) {
    down(design);
    up(design);
  }

 private:
  int id_;
  eng::Ref<eng::Touch> touch_;
};

// A window-sized layer beneath the menus: counts the touches that get past them.
class CountingLayer : public eng::Layer {
 public:
  static CountingLayer* create();
  void touchesBegan(const eng::TouchSet& touches) override { began += static_cast<int>(touches.size()); }
  int began = 0;
};

// A plain item of the given size whose activations are counted in `activations`.
eng::MenuItem* countingItem(eng::Size size, int* activations);

// A scene with a counting layer at the bottom, already running.
struct MenuStage {
  eng::Scene* scene = nullptr;
  CountingLayer* beneath = nullptr;
};
MenuStage runMenuStage();

}  // namespace tumbleroo::test
