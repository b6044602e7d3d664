/*
 * Layers shapes and text to give buttons, panels and labels a common look. Each function paints
 * from back to front, shadow or outline first, so the order of its calls matters.
 */
#include "Widgets.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void drawButtonFace(Canvas& canvas, Box box, const ButtonStyle& s, float radius) {
  // The body stops two pixels above the box's bottom, and the shadow, the same size but two pixels
  // lower, ends exactly on it.
  const Box body{box.x + 1, box.y + 1, box.w - 2, box.h - 3};
  canvas.fill(roundRect({body.x, body.y + 2, body.w, body.h}, radius), hex(0x000000, 0.35f));
  canvas.fill(roundRect(body, radius), vertical(body, s.top, s.bottom));
  const Box gloss{body.x + 3, body.y + 2, body.w - 6, body.h * 0.45f};
  canvas.fill(roundRect(gloss, std::max(radius - 2, 1.0f)),
              vertical(gloss, hex(0xffffff, 0.45f), hex(0xffffff, 0.05f)));
  // The inset is half the stroke's width, so a stroke centred on that edge stays within the body.
  canvas.stroke(roundRect(body.inset(0.75f), radius), 1.5f, s.border);
}

void drawButton(Canvas& canvas, const Font& font, Box box, const ButtonStyle& s, std::string_view label,
                int pixelSize, float radius) {
  drawButtonFace(canvas, box, s, radius);
  drawLabel(canvas, font, label, pixelSize, {box.centre().x, box.centre().y - 1}, s.text);
}

void drawLabel(Canvas& canvas, const Font& font, std::string_view text, int pixelSize, Vec centre,
               Rgba colour) {
  font.drawCentred(canvas, text, pixelSize, centre + Vec{1, 1}, solid(hex(0x000000, 0.45f)));
  font.drawCentred(canvas, text, pixelSize, centre, solid(colour));
}

void drawOutlinedLabel(Canvas& canvas, const Font& font, std::string_view text, int pixelSize, Vec centre,
                       const Paint& fill, Rgba outline, float width) {
  constexpr int kSteps = 16;
  // Copies of the text, 22.5 degrees apart on a circle, form the ring. At width 4 neighbours are
  // about 1.6 pixels apart; much larger widths would show gaps.
  for (int i = 0; i < kSteps; ++i) {
    const float angle = radians(360.0f * i / kSteps);
    font.drawCentred(canvas, text, pixelSize, centre + Vec{std::cos(angle) * width, std::sin(angle) * width},
                     solid(outline));
  }
  font.drawCentred(canvas, text, pixelSize, centre, fill);
}

void drawPanel(Canvas& canvas, Box box, float radius, Rgba top, Rgba bottom, Rgba border) {
  canvas.fill(roundRect({box.x + 2, box.y + 3, box.w - 2, box.h - 3}, radius), hex(0x000000, 0.3f));
  // Leaves two pixels on the right and three below for the shadow.
  const Box body{box.x, box.y, box.w - 2, box.h - 3};
  canvas.fill(roundRect(body, radius), vertical(body, top, bottom));
  canvas.stroke(roundRect(body.inset(1), radius - 1), 2, border);
}

}  // namespace assetgen
