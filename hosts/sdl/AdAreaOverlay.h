#pragma once
// Where the platform's advertising banner would show, for whoever checks a layout on a desktop
// or in a browser: a faint dashed frame with a small "AD" tag, drawn by the host over the game
// (the stand-ins show no banner, and the game's own picture there is clear). Its nodes are the
// overlay's own and never on a stage.
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace tumbleroo::sdl {

class AdAreaOverlay {
 public:
  // Design points: a phone's 320 × 50 banner in the top-left corner, where the game's key window
  // lays its banner picture.
  static constexpr eng::Rect kBannerPlace{0, 270, 320, 50};
  static constexpr float kDash = 6, kGap = 4;  // points along the frame

  AdAreaOverlay();
  const eng::DrawList& drawList() const { return list_; }

 private:
  eng::Ref<eng::Node> root_;  // keeps the label's texture alive for the draw list
  eng::DrawList list_;
};

}  // namespace tumbleroo::sdl
