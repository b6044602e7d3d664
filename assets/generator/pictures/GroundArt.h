#pragma once
// The three ground strips, also laid under the launch picture.
#include "Surface.h"

namespace assetgen {

// The far strip is tiled 1198 apart at scale 2, from y -30 in the game: at the game's widest zoom
// (scale 0.48) the screen shows it up to 697 points, so it is 349 pixels tall or more.
inline constexpr int kFarGroundWidth = 599, kFarGroundHeight = 352;
inline constexpr float kFarMountainsHeight = 120;  // the mountains' band along its bottom

void drawFarGround(Surface& c);     // night sky with faint stars over dark mountains
void drawMiddleGround(Surface& c);  // dark green hills with trees
void drawNearGround(Surface& c);    // turf on dirt, walking line 15 points above the bottom

}  // namespace assetgen
