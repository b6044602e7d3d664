/*
 * Builds the triangle mesh that shows a grid's picture bent out of shape: each grid point moves by
 * its offset while its texture position stays with the unmoved place.
 */
#include "hosts/render/GridMesh.h"

namespace tumbleroo::render {

void buildGridMesh(const eng::DrawCommand& grid, const eng::Point* offsets, const ViewMapping& view,
                   const SDL_Rect& picture, std::vector<SDL_Vertex>& vertices,
                   std::vector<int>& indices) {
  const int columns = grid.gridX + 1;
  const int rows = grid.gridY + 1;
  const eng::Rect& rect = grid.gridRect;
  vertices.clear();
  indices.clear();
  // The vectors are emptied before this check, so a grid without cells leaves no mesh from an
  // earlier call, and the divisions below never meet a zero.
  if (grid.gridX == 0 || grid.gridY == 0 || picture.w <= 0 || picture.h <= 0) return;

  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const float x = rect.minX() + rect.size.width * static_cast<float>(i) / grid.gridX;
      const float y = rect.minY() + rect.size.height * static_cast<float>(j) / grid.gridY;
      // offsets must hold (gridX + 1) * (gridY + 1) points, row by row from minY. With 2 by 1
      // cells, i 1 and j 1 read entry 4.
      const eng::Point offset = offsets[j * columns + i];
      const SDL_FPoint home = view.toPixels(x, y);
      SDL_Vertex v;
      v.position = view.toPixels(x + offset.x, y + offset.y);
      v.color = {255, 255, 255, 255};
      v.tex_coord = {(home.x - static_cast<float>(picture.x)) / static_cast<float>(picture.w),
                     (home.y - static_cast<float>(picture.y)) / static_cast<float>(picture.h)};
      vertices.push_back(v);
    }
  }
  for (int j = 0; j < grid.gridY; ++j) {
    for (int i = 0; i < grid.gridX; ++i) {
      // With 3 columns, the cell at i 1, j 0 gives triangles 1, 2, 4 and 2, 5, 4.
      const int bottomLeft = j * columns + i;
      const int topLeft = bottomLeft + columns;
      indices.insert(indices.end(),
                     {bottomLeft, bottomLeft + 1, topLeft, bottomLeft + 1, topLeft + 1, topLeft});
    }
  }
}

}  // namespace tumbleroo::render
