#pragma once
// Small symbols drawn into a square box; they scale with the box.
#include "Canvas.h"

namespace assetgen {

Shape star(Vec centre, float outer, float inner, int points, float turnDegrees = 0);

void drawSpeaker(Canvas& canvas, Box box, Rgba colour);
void drawNote(Canvas& canvas, Box box, Rgba colour);
void drawGear(Canvas& canvas, Box box, Rgba colour);
// A red ring with a slash: "switched off".
void drawProhibition(Canvas& canvas, Box box);
void drawPlay(Canvas& canvas, Box box, Rgba colour);
void drawCheck(Canvas& canvas, Box box, Rgba colour);
void drawEnvelope(Canvas& canvas, Box box, Rgba colour);
void drawPerson(Canvas& canvas, Box box, Rgba colour);
void drawTrophy(Canvas& canvas, Box box, Rgba colour);
void drawBag(Canvas& canvas, Box box, Rgba colour);
// A chevron pointing right (direction 1) or left (-1).
void drawChevron(Canvas& canvas, Box box, int direction, Rgba colour);
void drawPause(Canvas& canvas, Box box, Rgba colour);
void drawPlus(Canvas& canvas, Box box, Rgba colour);

}  // namespace assetgen
