/*
 * Composes symbols from signed distance shapes and paints them on the caller's canvas. Most
 * positions are fractions of the caller's box, turned into pixels by one small helper, so a symbol
 * follows the box's place and size. Rings and clipped parts are built by subtracting or
 * intersecting shapes before the fill; other symbols are several fills that touch or overlap. The
 * star is the exception: it is returned as a shape for the caller to paint. Nothing is kept
 * between calls.
 */
#include "Icons.h"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// Box coordinates as fractions of the box.
Vec at(Box b, float fx, float fy) {
  // Fractions are not clamped. Callers that need one coordinate pass 0 for the other and read only
  // .x or .y.
  return {b.x + b.w * fx, b.y + b.h * fy};
}

}  // namespace

Shape star(Vec centre, float outer, float inner, int points, float turnDegrees) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, half a tip spacing apart. The -90 puts the first tip at the top,
    // as y points down; with 5 points the angles run -90, -54, -18 and so on.
    const float angle = radians(turnDegrees - 90.0f + 180.0f * i / points);
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r});
  }
  return polygon(std::move(pts));
}

void drawSpeaker(Canvas& canvas, Box b, Rgba colour) {
  canvas.fill(polygon({at(b, 0.1f, 0.38f), at(b, 0.28f, 0.38f), at(b, 0.5f, 0.16f), at(b, 0.5f, 0.84f),
                       at(b, 0.28f, 0.62f), at(b, 0.1f, 0.62f)}),
              colour);
  const Shape rightSide = rect({at(b, 0.56f, 0).x, b.y, b.w, b.h});
  for (float r : {0.18f, 0.32f}) {
    const Shape ring =
        subtract(circle(at(b, 0.5f, 0.5f), b.w * (r + 0.05f)), circle(at(b, 0.5f, 0.5f), b.w * r));
    canvas.fill(intersect(ring, rightSide), colour);
  }
}

void drawNote(Canvas& canvas, Box b, Rgba colour) {
  // A negative angle turns the head anticlockwise, so its right side rises towards the stem.
  canvas.fill(rotated(ellipse(at(b, 0.34f, 0.76f), b.w * 0.16f, b.h * 0.11f), -25, at(b, 0.34f, 0.76f)),
              colour);
  canvas.fill(rotated(ellipse(at(b, 0.74f, 0.66f), b.w * 0.16f, b.h * 0.11f), -25, at(b, 0.74f, 0.66f)),
              colour);
  // Both stems end at the height of their head's centre: 0.2 + 0.56 = 0.76 here, 0.1 + 0.56 = 0.66
  // for the other.
  canvas.fill(rect({at(b, 0.44f, 0).x, at(b, 0, 0.2f).y, b.w * 0.07f, b.h * 0.56f}), colour);
  canvas.fill(rect({at(b, 0.84f, 0).x, at(b, 0, 0.1f).y, b.w * 0.07f, b.h * 0.56f}), colour);
  // The beam runs from the left stem's outer edge to the right stem's, 0.84 + 0.07 = 0.91, and
  // starts at their tops.
  canvas.fill(polygon({at(b, 0.44f, 0.2f), at(b, 0.91f, 0.1f), at(b, 0.91f, 0.24f), at(b, 0.44f, 0.34f)}),
              colour);
}

void drawGear(Canvas& canvas, Box b, Rgba colour) {
  const Vec c = b.centre();
  Shape gear = circle(c, b.w * 0.3f);
  for (int i = 0; i < 8; ++i) {
    // Each tooth is the top one turned about the centre. In a square box it reaches down to 0.36,
    // well into the disc, whose top is at 0.2, so no gap shows at the root.
    gear = unite(std::move(gear),
                 rotated(roundRect({c.x - b.w * 0.08f, b.y + b.h * 0.06f, b.w * 0.16f, b.h * 0.3f}, 1.5f),
                         45.0f * i, c));
  }
  // Teeth, disc and hole become one shape, so a single fill paints the gear and overlaps are not
  // painted twice.
  canvas.fill(subtract(std::move(gear), circle(c, b.w * 0.13f)), colour);
}

void drawProhibition(Canvas& canvas, Box b) {
  const Vec c = b.centre();
  const Rgba red = hex(0xe02020);
  canvas.stroke(circle(c, b.w * 0.4f), b.w * 0.11f, red);
  // The slash ends lie 0.28 * 1.414, about 0.396 of the width, from the centre, so they meet the
  // ring of radius 0.4.
  canvas.fill(capsule(at(b, 0.22f, 0.22f), at(b, 0.78f, 0.78f), b.w * 0.11f), red);
}

void drawPlay(Canvas& canvas, Box b, Rgba colour) {
  canvas.fill(polygon({at(b, 0.25f, 0.15f), at(b, 0.85f, 0.5f), at(b, 0.25f, 0.85f)}), colour);
}

void drawCheck(Canvas& canvas, Box b, Rgba colour) {
  const float w = b.w * 0.16f;
  // Both strokes share the point (0.42, 0.74), where their round ends form a smooth corner.
  canvas.fill(capsule(at(b, 0.2f, 0.52f), at(b, 0.42f, 0.74f), w), colour);
  canvas.fill(capsule(at(b, 0.42f, 0.74f), at(b, 0.82f, 0.26f), w), colour);
}

void drawEnvelope(Canvas& canvas, Box b, Rgba colour) {
  const Box body{at(b, 0.1f, 0).x, at(b, 0, 0.22f).y, b.w * 0.8f, b.h * 0.56f};
  canvas.fill(roundRect(body, 2), colour);
  // The flap's two lines meet at 60% of the body's height. Translucent black darkens whatever
  // colour the body has; the insets and line width are fixed pixels.
  canvas.fill(capsule({body.x + 2, body.y + 2}, {body.centre().x, body.y + body.h * 0.6f}, 1.6f),
              hex(0x000000, 0.45f));
  canvas.fill(capsule({body.right() - 2, body.y + 2}, {body.centre().x, body.y + body.h * 0.6f}, 1.6f),
              hex(0x000000, 0.45f));
}

void drawPerson(Canvas& canvas, Box b, Rgba colour) {
  canvas.fill(circle(at(b, 0.5f, 0.34f), b.w * 0.2f), colour);
  // The shoulders are the top of an ellipse that extends below the box, so the box itself clips
  // them.
  canvas.fill(intersect(ellipse(at(b, 0.5f, 0.98f), b.w * 0.36f, b.h * 0.38f), rect(b)), colour);
}

void drawTrophy(Canvas& canvas, Box b, Rgba colour) {
  canvas.fill(polygon({at(b, 0.22f, 0.12f), at(b, 0.78f, 0.12f), at(b, 0.7f, 0.5f), at(b, 0.56f, 0.6f),
                       at(b, 0.44f, 0.6f), at(b, 0.3f, 0.5f)}),
              colour);
  canvas.stroke(circle(at(b, 0.22f, 0.3f), b.w * 0.12f), b.w * 0.06f, colour);
  canvas.stroke(circle(at(b, 0.78f, 0.3f), b.w * 0.12f), b.w * 0.06f, colour);
  // The stem overlaps the cup by 0.02 and the base by 0.02, which keeps the three parts joined.
  canvas.fill(rect({at(b, 0.45f, 0).x, at(b, 0, 0.58f).y, b.w * 0.1f, b.h * 0.2f}), colour);
  canvas.fill(roundRect({at(b, 0.3f, 0).x, at(b, 0, 0.76f).y, b.w * 0.4f, b.h * 0.12f}, 1), colour);
}

void drawBag(Canvas& canvas, Box b, Rgba colour) {
  canvas.fill(roundRect({at(b, 0.18f, 0).x, at(b, 0, 0.34f).y, b.w * 0.64f, b.h * 0.56f}, b.w * 0.1f),
              colour);
  const Vec c = at(b, 0.5f, 0.36f);
  const Shape ring = subtract(circle(c, b.w * 0.22f), circle(c, b.w * 0.15f));
  // Only the ring's upper half is kept. It is cut at 0.36, just below the bag's top edge at 0.34,
  // so the handle joins the bag.
  canvas.fill(intersect(ring, rect({b.x, b.y, b.w, c.y - b.y})), colour);
}

void drawChevron(Canvas& canvas, Box b, int direction, Rgba colour) {
  // Any direction that is not positive, 0 included, points left; the two sets of fractions mirror
  // each other about 0.5.
  const float tipX = direction > 0 ? 0.68f : 0.32f, tailX = direction > 0 ? 0.38f : 0.62f;
  const float w = b.w * 0.16f;
  canvas.fill(capsule(at(b, tailX, 0.25f), at(b, tipX, 0.5f), w), colour);
  canvas.fill(capsule(at(b, tipX, 0.5f), at(b, tailX, 0.75f), w), colour);
}

void drawPause(Canvas& canvas, Box b, Rgba colour) {
  canvas.fill(roundRect({at(b, 0.28f, 0).x, at(b, 0, 0.22f).y, b.w * 0.15f, b.h * 0.56f}, 1), colour);
  canvas.fill(roundRect({at(b, 0.57f, 0).x, at(b, 0, 0.22f).y, b.w * 0.15f, b.h * 0.56f}, 1), colour);
}

void drawPlus(Canvas& canvas, Box b, Rgba colour) {
  const float w = b.w * 0.24f;
  canvas.fill(roundRect({b.centre().x - w / 2, b.y + b.h * 0.1f, w, b.h * 0.8f}, w / 3), colour);
  canvas.fill(roundRect({b.x + b.w * 0.1f, b.centre().y - w / 2, b.w * 0.8f, w}, w / 3), colour);
}

}  // namespace assetgen
