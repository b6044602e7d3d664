#pragma once
// The hero assembled from its sheet the way the game builds it, for title and launch pictures.
#include "Canvas.h"

namespace assetgen {

struct HeroPose {
  float legSwing = 0;     // degrees; the back leg turns this way, the front leg the other
  float armRotation = 0;  // degrees clockwise of the hammer arm
};

// `origin` is where the hero's own origin lands; `scale` canvas pixels per hero point.
void drawHeroPuppet(Canvas& canvas, Vec origin, float scale, const HeroPose& pose);

}  // namespace assetgen
