#pragma once
// The three ground strips, also laid under the launch picture.
#include "Surface.h"

namespace assetgen {

void drawFarGround(Surface& c);     // hazy mountains with snow
void drawMiddleGround(Surface& c);  // green hills with trees
void drawNearGround(Surface& c);    // turf on dirt, walking line 15 points above the bottom

}  // namespace assetgen
