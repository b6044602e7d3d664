/*
 * Draws a centred row of square dots as one quad each, mapping the corners through the caller's
 * transform; no dots or zero opacity adds nothing.
 */
#include "engine/ui/PageDots.h"

#include "engine/graphics/DrawList.h"

namespace eng {

void PageDots::draw(DrawList& list, const Transform& toWorld, Point centre, unsigned count, unsigned current,
                    std::uint8_t opacity) {
  if (count == 0 || opacity == 0) return;
  // Half the row's span lies left of the centre: three dots around x 160 stand at 148, 160 and
  // 172.
  const float firstX = centre.x - kSpacing * static_cast<float>(count - 1) / 2;
  const float half = kDotSize / 2;
  for (unsigned i = 0; i < count; ++i) {
    const float x = firstX + kSpacing * static_cast<float>(i);
    const unsigned own = i == current ? 255 : kFaintOpacity;
    // Integer product of both opacities: a faint dot at opacity 128 gets 96 * 128 / 255 = 48.
    const Color4B colour{255, 255, 255, static_cast<std::uint8_t>(own * opacity / 255)};
    const Point corners[4] = {{x - half, centre.y - half},
                              {x + half, centre.y - half},
                              {x - half, centre.y + half},
                              {x + half, centre.y + half}};
    Quad quad;
    for (int k = 0; k < 4; ++k) {
      const Point p = toWorld.apply(corners[k]);
      quad.v[k] = Vertex{p.x, p.y, 0, 0, colour};
    }
    list.addQuad(nullptr, BlendMode::Alpha, quad);
  }
}

}  // namespace eng
