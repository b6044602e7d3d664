#pragma once
// Things of the game world that appear in more than one picture.
#include "Font.h"
#include "Surface.h"

namespace assetgen {

// The round target board on its post, standing on `foot` (bottom centre), `radius` the board's.
void drawTargetBoard(Surface& surface, Vec foot, float radius);
void drawCoin(Surface& surface, Vec centre, float radius);
void drawGem(Surface& surface, Vec centre, float radius, Rgba colour);
// The bonus item's turning sunburst.
void drawSunburst(Surface& surface, Vec centre, float radius);
// The bonus item's face: a coin with a plus, as it adds points (it multiplies nothing).
void drawBonusCoin(Surface& surface, const Font& bold, Vec centre, float radius);

}  // namespace assetgen
