#pragma once
// What colour a shape gets at each pixel.
#include <functional>

#include "Color.h"
#include "Geometry.h"

namespace assetgen {

using Paint = std::function<Rgba(Vec)>;

Paint solid(Rgba c);
// c0 at p0 to c1 at p1, held beyond both ends.
Paint linear(Vec p0, Rgba c0, Vec p1, Rgba c1);
// Top of `box` to its bottom.
Paint vertical(Box box, Rgba top, Rgba bottom);
// `inner` at the centre to `outer` at `radius` and beyond.
Paint radial(Vec centre, float radius, Rgba inner, Rgba outer);

}  // namespace assetgen
