#pragma once
// Where the design space lands on a render target: a uniform scale, the letterbox origin and the
// flip from design points (origin bottom left) to pixels (origin top left).
#include "engine/base/Geometry.h"

namespace eng {
class GLView;
}

namespace tumbleroo::render {

// Whole pixels from the target's top left; an empty one (w or h not above 0) covers none.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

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

  // Pixels from the target's top left.
  eng::Point toPixels(float x, float y) const {
    return {originX + x * scale, originY + (designHeight - y) * scale};
  }
  // The pixels a design rectangle covers, rounded to whole pixels.
  PixelRect toPixels(const eng::Rect& design) const;
  // The pixels the design space covers (everything outside is letterbox).
  PixelRect designArea() const { return toPixels(eng::Rect(0, 0, designWidth, designHeight)); }
};

}  // namespace tumbleroo::render
