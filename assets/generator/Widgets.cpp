/*
 * Paints the shared widgets as layers on the caller's surface, so the order of calls decides what
 * stays visible. A button is its face with a shadowed label on top, and faces and panels fit their
 * drop shadows inside the box they are given.
 */
#include "Widgets.h"

#include <algorithm>

namespace assetgen {

void drawButtonFace(Surface& surface, Box box, const ButtonStyle& s, float radius) {
  // The shadow is this body moved two down, so the height lost here keeps it in the box: with y 1
  // and h 33 the body spans 2 to 32 and the shadow 4 to 34.
  const Box body{box.x + 1, box.y + 1, box.w - 2, box.h - 3};
  surface.fill(roundRect({body.x, body.y + 2, body.w, body.h}, radius), hex(0x000000, 0.35f));
  surface.fill(roundRect(body, radius), vertical(body, s.top, s.bottom));
  const Box gloss{body.x + 3, body.y + 2, body.w - 6, body.h * 0.45f};
  surface.fill(roundRect(gloss, std::max(radius - 2, 1.0f)),
               vertical(gloss, hex(0xffffff, 0.45f), hex(0xffffff, 0.05f)));
  surface.stroke(roundRect(body.inset(0.75f), radius), 1.5f, s.border);
}

void drawButton(Surface& surface, const Font& font, Box box, const ButtonStyle& s, std::string_view label,
                int pixelSize, float radius) {
  drawButtonFace(surface, box, s, radius);
  drawLabel(surface, font, label, pixelSize, {box.centre().x, box.centre().y - 1}, s.text);
}

void drawLabel(Surface& surface, const Font& font, std::string_view text, int pixelSize, Vec centre,
               Rgba colour) {
  font.drawCentred(surface, text, pixelSize, centre + Vec{1, 1}, solid(hex(0x000000, 0.45f)));
  font.drawCentred(surface, text, pixelSize, centre, solid(colour));
}

void drawOutlinedLabel(Surface& surface, const Font& font, std::string_view text, int pixelSize, Vec centre,
                       const Paint& fill, Rgba outline, float width) {
  const Path letters = font.centredPath(text, pixelSize, centre);
  // The grown shape covers the letters' inside as well, so it has to go down before their fill.
  surface.fillGrown(letters, width, outline);
  surface.fill(letters, fill);
}

void drawPanel(Surface& surface, Box box, float radius, Rgba top, Rgba bottom, Rgba border) {
  surface.fill(roundRect({box.x + 2, box.y + 3, box.w - 2, box.h - 3}, radius), hex(0x000000, 0.3f));
  const Box body{box.x, box.y, box.w - 2, box.h - 3};
  surface.fill(roundRect(body, radius), vertical(body, top, bottom));
  surface.stroke(roundRect(body.inset(1), radius - 1), 2, border);
}

}  // namespace assetgen
