#pragma once
// The three ground strips, also laid under the launch picture.
#include "Canvas.h"

namespace assetgen {

void drawFarGround(Canvas& c);     // hazy mountains with snow
void drawMiddleGround(Canvas& c);  // green hills with trees
void drawNearGround(Canvas& c);    // turf on dirt, walking line 15 points above the bottom

}  // namespace assetgen
