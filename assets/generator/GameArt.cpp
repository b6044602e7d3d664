/*
 * Paints game objects as stacks of filled shapes, back to front, so the order of the fills decides
 * what stays visible. Nearly all measures are fractions of the radius passed in, with a few fixed
 * pixel widths for rims and outlines. Light comes from the upper left, by way of gradient centres
 * shifted that way. The bonus coin reuses the plain coin and adds a label.
 */
#include "GameArt.h"

#include <algorithm>

#include "Icons.h"
#include "Widgets.h"

namespace assetgen {

void drawTargetBoard(Surface& surface, Vec foot, float radius) {
  const Rgba wood = hex(0x8a5a2b), woodDark = hex(0x5a3515);
  // The centre lies 1.55 radii above the foot: with radius 40 and foot y 200 it is at 138, so the
  // board ends at 178 and 22 pixels of post show below.
  const Vec centre{foot.x, foot.y - radius * 0.55f - radius};
  // Post and two splayed feet.
  surface.fill(rect({foot.x - radius * 0.14f, centre.y, radius * 0.28f, foot.y - centre.y - 2}), wood);
  surface.fill(
      capsule({foot.x, foot.y - radius * 0.3f}, {foot.x - radius * 0.45f, foot.y - 2}, radius * 0.16f),
      woodDark);
  surface.fill(
      capsule({foot.x, foot.y - radius * 0.3f}, {foot.x + radius * 0.45f, foot.y - 2}, radius * 0.16f),
      woodDark);
  // Rings from the rim inwards, with a light from the upper left.
  surface.fill(circle(centre + Vec{1, 1.5f}, radius), hex(0x000000, 0.3f));
  const Rgba rings[] = {hex(0xd7261e), hex(0xfaf3e3), hex(0xd7261e), hex(0xfaf3e3), hex(0xffc72c)};
  for (int i = 0; i < 5; ++i) {
    // Each disc covers the middle of the one before, so the largest comes first: for radius 100
    // they are 100, 81, 62, 43 and 24.
    const float r = radius * (1.0f - 0.19f * i);
    surface.fill(circle(centre, r), radial(centre + Vec{-r * 0.4f, -r * 0.4f}, r * 1.6f,
                                           shade(rings[i], 0.15f), shade(rings[i], -0.2f)));
  }
  surface.stroke(circle(centre, radius - 0.5f), 1.2f, hex(0x5a1010));
}

void drawCoin(Surface& surface, Vec centre, float radius) {
  surface.fill(circle(centre, radius), hex(0xb07a10));
  // Being smaller and shifted up and left, the face leaves the dark rim thinner at the upper left
  // than at the lower right.
  surface.fill(
      circle(centre + Vec{-0.5f, -0.5f}, radius - 1.2f),
      radial(centre + Vec{-radius * 0.4f, -radius * 0.4f}, radius * 1.6f, hex(0xfff2a0), hex(0xe0a020)));
  // Below radius 10 a tenth of it is under a pixel, so the width is held at 1.
  surface.stroke(circle(centre, radius * 0.62f), std::max(radius * 0.1f, 1.0f), hex(0xb07a10, 0.8f));
  surface.fill(star(centre, radius * 0.42f, radius * 0.18f, 5), hex(0xc88a18));
}

void drawGem(Surface& surface, Vec centre, float radius, Rgba colour) {
  const float r = radius;
  const Vec c = centre;
  const Vec topL{c.x - r * 0.55f, c.y - r * 0.6f}, topR{c.x + r * 0.55f, c.y - r * 0.6f};
  const Vec midL{c.x - r, c.y - r * 0.15f}, midR{c.x + r, c.y - r * 0.15f}, tip{c.x, c.y + r * 0.9f};
  // The whole outline goes down dark first; the right facet is never painted over and keeps this
  // shade.
  surface.fill(polygon({topL, topR, midR, tip, midL}), shade(colour, -0.35f));
  surface.fill(polygon({topL, topR, midR, midL}), shade(colour, 0.35f));
  surface.fill(polygon({midL, {c.x - r * 0.3f, midL.y}, tip}), shade(colour, 0.1f));
  surface.fill(polygon({{c.x - r * 0.3f, midL.y}, {c.x + r * 0.3f, midL.y}, tip}), colour);
  surface.fill(polygon({topL, {c.x - r * 0.1f, topL.y}, {c.x - r * 0.35f, midL.y}, midL}),
               hex(0xffffff, 0.45f));
}

void drawSunburst(Surface& surface, Vec centre, float radius) {
  // The glow fades to zero opacity exactly at the radius, so the disc has no visible edge.
  surface.fill(circle(centre, radius), radial(centre, radius, hex(0xfff3a0, 0.9f), hex(0xffb000, 0.0f)));
  surface.fill(star(centre, radius * 0.98f, radius * 0.55f, 12),
               radial(centre, radius, hex(0xfff7c0), hex(0xffa800, 0.6f)));
}

void drawBonusCoin(Surface& surface, const Font& bold, Vec centre, float radius) {
  drawCoin(surface, centre, radius);
  // The label size is cut to whole pixels: radius 15 gives 22.
  drawOutlinedLabel(surface, bold, "+", static_cast<int>(radius * 1.5f), centre, solid(hex(0xffffff)),
                    hex(0xa0400a), 1.6f);
}

}  // namespace assetgen
