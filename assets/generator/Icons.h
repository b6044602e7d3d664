#pragma once
// Small symbols drawn into a square box; they scale with the box.
#include "Surface.h"

namespace assetgen {

void drawSpeaker(Surface& surface, Box box, Rgba colour);
void drawNote(Surface& surface, Box box, Rgba colour);
void drawGear(Surface& surface, Box box, Rgba colour);
// A red ring with a slash: "switched off".
void drawProhibition(Surface& surface, Box box);
void drawPlay(Surface& surface, Box box, Rgba colour);
void drawCheck(Surface& surface, Box box, Rgba colour);
void drawEnvelope(Surface& surface, Box box, Rgba colour);
void drawPerson(Surface& surface, Box box, Rgba colour);
void drawTrophy(Surface& surface, Box box, Rgba colour);
void drawBag(Surface& surface, Box box, Rgba colour);
// A chevron pointing right (direction 1) or left (-1).
void drawChevron(Surface& surface, Box box, int direction, Rgba colour);
void drawPause(Surface& surface, Box box, Rgba colour);
void drawPlus(Surface& surface, Box box, Rgba colour);

}  // namespace assetgen
