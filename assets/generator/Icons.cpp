/*
 * Draws simple icons from a few basic shapes, placed by fractions of the box they are given, so
 * that they scale with it. Positions go through at(); round parts and line widths mostly follow
 * the box's width alone, so a square box keeps the intended proportions. Many icons are several
 * overlapping fills of one colour, and with a translucent colour the overlaps would show darker.
 */
#include "Icons.h"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// Box coordinates as fractions of the box.
Vec at(Box b, float fx, float fy) {
  // For a box at (10, 20) of 40 by 40, the fractions (0.5, 0.25) give (30, 30).
  return {b.x + b.w * fx, b.y + b.h * fy};
}

}  // namespace

void drawSpeaker(Surface& surface, Box b, Rgba colour) {
  surface.fill(polygon({at(b, 0.1f, 0.38f), at(b, 0.28f, 0.38f), at(b, 0.5f, 0.16f), at(b, 0.5f, 0.84f),
                        at(b, 0.28f, 0.62f), at(b, 0.1f, 0.62f)}),
               colour);
  // Keeps only what lies right of the cone, which turns the full rings into sound waves. In a box
  // 100 wide their bands run from 18 to 23 and from 32 to 37 around the centre.
  surface.clipped(rect({at(b, 0.56f, 0).x, b.y, b.w, b.h}), [&] {
    for (float r : {0.18f, 0.32f}) surface.fill(ring(at(b, 0.5f, 0.5f), b.w * (r + 0.05f), b.w * r), colour);
  });
}

void drawNote(Surface& surface, Box b, Rgba colour) {
  surface.fill(rotated(ellipse(at(b, 0.34f, 0.76f), b.w * 0.16f, b.h * 0.11f), -25, at(b, 0.34f, 0.76f)),
               colour);
  surface.fill(rotated(ellipse(at(b, 0.74f, 0.66f), b.w * 0.16f, b.h * 0.11f), -25, at(b, 0.74f, 0.66f)),
               colour);
  // Each stem ends at the height of its head's centre, 0.2 + 0.56 = 0.76 here and 0.1 + 0.56 =
  // 0.66 for the other, so no gap shows.
  surface.fill(rect({at(b, 0.44f, 0).x, at(b, 0, 0.2f).y, b.w * 0.07f, b.h * 0.56f}), colour);
  surface.fill(rect({at(b, 0.84f, 0).x, at(b, 0, 0.1f).y, b.w * 0.07f, b.h * 0.56f}), colour);
  // The beam runs from the left stem's left edge to the right stem's right edge, 0.84 + 0.07 =
  // 0.91, and its slope follows their tops.
  surface.fill(polygon({at(b, 0.44f, 0.2f), at(b, 0.91f, 0.1f), at(b, 0.91f, 0.24f), at(b, 0.44f, 0.34f)}),
               colour);
}

void drawGear(Surface& surface, Box b, Rgba colour) {
  const Vec c = b.centre();
  // The teeth stop short of the hole, so one path with the ring unites them.
  Path gear = ring(c, b.w * 0.3f, b.w * 0.13f);
  for (int i = 0; i < 8; ++i) {
    // One tooth is built at the top and turned in steps of 45 degrees. In a square box it reaches
    // from 0.44 to 0.14 of the width from the centre, just outside the hole's 0.13.
    gear = unite(std::move(gear),
                 rotated(roundRect({c.x - b.w * 0.08f, b.y + b.h * 0.06f, b.w * 0.16f, b.h * 0.3f}, 1.5f),
                         45.0f * i, c));
  }
  surface.fill(gear, colour);
}

void drawProhibition(Surface& surface, Box b) {
  const Vec c = b.centre();
  const Rgba red = hex(0xe02020);
  surface.stroke(circle(c, b.w * 0.4f), b.w * 0.11f, red);
  // The bar's ends lie about 0.396 of the width from the centre, nearly on the ring's middle line
  // at 0.4, so they vanish into the ring.
  surface.fill(capsule(at(b, 0.22f, 0.22f), at(b, 0.78f, 0.78f), b.w * 0.11f), red);
}

void drawPlay(Surface& surface, Box b, Rgba colour) {
  surface.fill(polygon({at(b, 0.25f, 0.15f), at(b, 0.85f, 0.5f), at(b, 0.25f, 0.85f)}), colour);
}

void drawCheck(Surface& surface, Box b, Rgba colour) {
  const float w = b.w * 0.16f;
  // Both strokes share the point (0.42, 0.74), where their rounded ends form a closed corner.
  surface.fill(capsule(at(b, 0.2f, 0.52f), at(b, 0.42f, 0.74f), w), colour);
  surface.fill(capsule(at(b, 0.42f, 0.74f), at(b, 0.82f, 0.26f), w), colour);
}

void drawEnvelope(Surface& surface, Box b, Rgba colour) {
  const Box body{at(b, 0.1f, 0).x, at(b, 0, 0.22f).y, b.w * 0.8f, b.h * 0.56f};
  surface.fill(roundRect(body, 2), colour);
  // The flap's two folds meet at 60% of the body's height; translucent black darkens whatever
  // colour the body has.
  surface.fill(capsule({body.x + 2, body.y + 2}, {body.centre().x, body.y + body.h * 0.6f}, 1.6f),
               hex(0x000000, 0.45f));
  surface.fill(capsule({body.right() - 2, body.y + 2}, {body.centre().x, body.y + body.h * 0.6f}, 1.6f),
               hex(0x000000, 0.45f));
}

void drawPerson(Surface& surface, Box b, Rgba colour) {
  surface.fill(circle(at(b, 0.5f, 0.34f), b.w * 0.2f), colour);
  // The shoulders are an ellipse reaching down to 1.36 of the box's height; the clip cuts them
  // flat at the bottom edge.
  surface.clipped(rect(b),
                  [&] { surface.fill(ellipse(at(b, 0.5f, 0.98f), b.w * 0.36f, b.h * 0.38f), colour); });
}

void drawTrophy(Surface& surface, Box b, Rgba colour) {
  surface.fill(polygon({at(b, 0.22f, 0.12f), at(b, 0.78f, 0.12f), at(b, 0.7f, 0.5f), at(b, 0.56f, 0.6f),
                        at(b, 0.44f, 0.6f), at(b, 0.3f, 0.5f)}),
               colour);
  // The handles are whole circles whose inner sides merge into the cup, as they share its colour.
  surface.stroke(circle(at(b, 0.22f, 0.3f), b.w * 0.12f), b.w * 0.06f, colour);
  surface.stroke(circle(at(b, 0.78f, 0.3f), b.w * 0.12f), b.w * 0.06f, colour);
  // The stem runs from 0.58 to 0.78, overlapping the cup's bottom at 0.6 and the base's top at
  // 0.76, so no seam appears.
  surface.fill(rect({at(b, 0.45f, 0).x, at(b, 0, 0.58f).y, b.w * 0.1f, b.h * 0.2f}), colour);
  surface.fill(roundRect({at(b, 0.3f, 0).x, at(b, 0, 0.76f).y, b.w * 0.4f, b.h * 0.12f}, 1), colour);
}

void drawBag(Surface& surface, Box b, Rgba colour) {
  surface.fill(roundRect({at(b, 0.18f, 0).x, at(b, 0, 0.34f).y, b.w * 0.64f, b.h * 0.56f}, b.w * 0.1f),
               colour);
  const Vec c = at(b, 0.5f, 0.36f);
  // Only the ring's upper half is kept as the handle. It ends at 0.36, slightly below the bag's
  // top at 0.34, so the two join.
  surface.clipped(rect({b.x, b.y, b.w, c.y - b.y}),
                  [&] { surface.fill(ring(c, b.w * 0.22f, b.w * 0.15f), colour); });
}

void drawChevron(Surface& surface, Box b, int direction, Rgba colour) {
  // A direction above zero points right; zero and negative values point left, with the fractions
  // mirrored about 0.5.
  const float tipX = direction > 0 ? 0.68f : 0.32f, tailX = direction > 0 ? 0.38f : 0.62f;
  const float w = b.w * 0.16f;
  surface.fill(capsule(at(b, tailX, 0.25f), at(b, tipX, 0.5f), w), colour);
  surface.fill(capsule(at(b, tipX, 0.5f), at(b, tailX, 0.75f), w), colour);
}

void drawPause(Surface& surface, Box b, Rgba colour) {
  // The bars span 0.28 to 0.43 and 0.57 to 0.72, evenly placed about the middle.
  surface.fill(roundRect({at(b, 0.28f, 0).x, at(b, 0, 0.22f).y, b.w * 0.15f, b.h * 0.56f}, 1), colour);
  surface.fill(roundRect({at(b, 0.57f, 0).x, at(b, 0, 0.22f).y, b.w * 0.15f, b.h * 0.56f}, 1), colour);
}

void drawPlus(Surface& surface, Box b, Rgba colour) {
  // Both bars take their thickness from the width, so they match even in a box that is not square.
  const float w = b.w * 0.24f;
  surface.fill(roundRect({b.centre().x - w / 2, b.y + b.h * 0.1f, w, b.h * 0.8f}, w / 3), colour);
  surface.fill(roundRect({b.x + b.w * 0.1f, b.centre().y - w / 2, b.w * 0.8f, w}, w / 3), colour);
}

}  // namespace assetgen
