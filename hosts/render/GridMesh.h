#pragma once
// The mesh that draws a grabbed picture through a node's grid effect.
#include <SDL.h>

#include <vector>

#include "engine/graphics/DrawList.h"
#include "hosts/render/ViewMapping.h"

namespace tumbleroo::render {

// Fills `vertices` with the (gridX + 1) × (gridY + 1) grid points of `grid` moved by their
// offsets (design points: our grids sit on unscaled full-window layers, whose content points are
// design points), each sampling the grabbed picture where the point would be unmoved, and
// `indices` with two triangles per cell. The picture is of the `picture` rectangle of the
// pixels `view` maps the design space onto, stretched over its whole texture.
void buildGridMesh(const eng::DrawCommand& grid, const eng::Point* offsets, const ViewMapping& view,
                   const SDL_Rect& picture, std::vector<SDL_Vertex>& vertices,
                   std::vector<int>& indices);

}  // namespace tumbleroo::render
