#pragma once
// Things of the game world that appear in more than one picture.
#include "Canvas.h"
#include "Font.h"

namespace assetgen {

// The round target board on its post, standing on `foot` (bottom centre), `radius` the board's.
void drawTargetBoard(Canvas& canvas, Vec foot, float radius);
void drawCoin(Canvas& canvas, Vec centre, float radius);
void drawGem(Canvas& canvas, Vec centre, float radius, Rgba colour);
// The bonus item's turning sunburst.
void drawSunburst(Canvas& canvas, Vec centre, float radius);
// The bonus item's "x2" face.
void drawDoubler(Canvas& canvas, const Font& bold, Vec centre, float radius);

}  // namespace assetgen
