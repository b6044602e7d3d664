#pragma once
// The page indicator of a paged view: one small square dot per page in a row, the current one
// opaque and the others faint.
#include <cstdint>

#include "engine/base/Geometry.h"

namespace eng {

class DrawList;

struct PageDots {
  // Side of a dot and distance between the centres of neighbouring dots, in design points.
  static constexpr float kDotSize = 6;
  static constexpr float kSpacing = 12;
  // Opacity of the dots of the other pages, before the layer's own opacity.
  static constexpr std::uint8_t kFaintOpacity = 96;

  // Adds the row centred on `centre` (in the space that `toWorld` maps to design points),
  // drawn with `opacity` times each dot's own opacity.
  static void draw(DrawList& list, const Transform& toWorld, Point centre, unsigned count, unsigned current,
                   std::uint8_t opacity);
};

}  // namespace eng
