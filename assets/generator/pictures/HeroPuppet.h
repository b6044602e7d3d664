#pragma once
// The hero assembled from its sheet the way the game builds it, for title and launch pictures.
#include "Surface.h"

namespace assetgen {

struct HeroPose {
  float legSwing = 0;     // degrees; the back leg turns this way, the front leg the other
  float armRotation = 0;  // degrees clockwise of the hammer arm
};

// `origin` is where the hero's own origin lands; `scale` surface pixels per hero point.
void drawHeroPuppet(Surface& surface, Vec origin, float scale, const HeroPose& pose);

}  // namespace assetgen
