#pragma once
// Where the design space lands on a render target: a uniform scale, the letterbox origin and the
// flip from design points (origin bottom left) to pixels (origin top left).
#include <SDL.h>

#include "engine/base/Geometry.h"

namespace eng {
class GLView;
}

namespace tumbleroo::render {

struct ViewMapping {
  float scale = 1;    // pixels per design point
  float originX = 0;  // pixels from the target's top left to the design space's top left
  float originY = 0;
  float designWidth = 480;  // design points
  float designHeight = 320;

  static ViewMapping of(const eng::GLView& view);
  // The design space letterboxed into a target of width × height pixels, as a view of that
  // frame size would show it.
  static ViewMapping fit(eng::Size design, int width, int height);

  SDL_FPoint toPixels(float x, float y) const {
    return {originX + x * scale, originY + (designHeight - y) * scale};
  }
  // The pixels a design rectangle covers, rounded to whole pixels.
  SDL_Rect toPixels(const eng::Rect& design) const;
  // The pixels the design space covers (everything outside is letterbox).
  SDL_Rect designArea() const { return toPixels(eng::Rect(0, 0, designWidth, designHeight)); }
};

}  // namespace tumbleroo::render
