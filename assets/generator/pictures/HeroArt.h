#pragma once
// The hero's texture sheet and hammer, also used to pose the hero in other pictures.
#include "Surface.h"

namespace assetgen {

inline constexpr int kHeroSheetSide = 150;  // three rows of three 50 × 50 frames
inline constexpr int kHeroFrame = 50;
inline constexpr int kHammerWidth = 60, kHammerHeight = 24;

// Every part keeps a clear pixel along its frame's edges, so no frame bleeds into the next.
// Head row: head, front ear, back ear (ears pivot at their frame's bottom-right corner).
// Body row: torso, front arm, back arm (arms hang from (45, 5), the paw at (40, 20)).
// Leg row: front leg, back leg (legs hang from their frame's top-left corner).
void drawHeroSheet(Surface& sheet);
// Head on the left, the handle's end at the right-middle.
void drawHammer(Surface& hammer);

}  // namespace assetgen
