/*
 * Takes the scale and letterbox origin from an engine view and uses them to place design
 * rectangles on whole pixels. fit gets the same numbers by setting up a temporary view with the
 * target's size and handing it to of.
 */
#include "hosts/render/ViewMapping.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace tumbleroo::render {

ViewMapping ViewMapping::of(const eng::GLView& view) {
  const eng::Point origin = view.getViewportOrigin();
  const eng::Size design = view.getDesignResolutionSize();
  return {view.getScale(), origin.x, origin.y, design.width, design.height};
}

ViewMapping ViewMapping::fit(eng::Size design, int width, int height) {
  eng::GLView frame;
  frame.setFrameSize(static_cast<float>(width), static_cast<float>(height));
  frame.setDesignResolutionSize(design.width, design.height);
  return of(frame);
}

PixelRect ViewMapping::toPixels(const eng::Rect& design) const {
  // The flip puts maxY at the top, so minX and maxY make the upper left corner.
  const eng::Point topLeft = toPixels(design.minX(), design.maxY());
  const eng::Point bottomRight = toPixels(design.maxX(), design.minY());
  // Edges are rounded, not sizes, so rectangles that share an edge still meet: 10.4 to 20.6
  // becomes 10 to 21, 11 wide.
  const int left = static_cast<int>(std::lround(topLeft.x));
  const int top = static_cast<int>(std::lround(topLeft.y));
  const int right = static_cast<int>(std::lround(bottomRight.x));
  const int bottom = static_cast<int>(std::lround(bottomRight.y));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace tumbleroo::render
