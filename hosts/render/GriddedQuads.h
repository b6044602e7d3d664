#pragma once
// The quads of commands inside grid effects, cut and moved through the grids that are open,
// innermost first, into pieces in design points; what would not show (pieces over transparent
// texels, cells that a later opaque quad of the grid's own content covers) is left out.
#include <vector>

#include "engine/graphics/DrawList.h"
#include "hosts/render/CoverageCache.h"
#include "hosts/render/HiddenCells.h"
#include "hosts/render/WarpVertex.h"

namespace tumbleroo::render {

class GriddedQuads {
 public:
  // Whether a grid is open: quads drawn now go through it.
  bool active() const { return !grids_.empty(); }
  // Opens the grid of the GridBegin command `gridBegin` of `list`. For the outermost, the cells
  // that opaque quads of its own content cover are found, up to its GridEnd.
  void open(const eng::DrawList& list, const eng::DrawCommand& gridBegin, CoverageCache& coverage);
  // Closes the innermost grid (GridEnd).
  void close();
  // Closes every grid, for a new list.
  void reset() { grids_.clear(); }

  // Cuts the command's quads, whose texture has `coverage`, through the open grids into the
  // pieces: their vertices, and index triples into those.
  void cut(const eng::DrawList& list, const eng::DrawCommand& command, const TextureCoverage& coverage);
  std::vector<WarpVertex>& pieceVertices() { return pieces_; }
  const std::vector<int>& pieceIndices() const { return pieceIndices_; }

 private:
  void findHiddenCells(const eng::DrawList& list, const eng::DrawCommand* gridBegin, CoverageCache& coverage);

  std::vector<WarpGrid> grids_;  // outermost first
  HiddenCells hidden_;           // of the outermost grid
  // The pieces, and those of the next grid out while a grid inside a grid moves them on.
  std::vector<WarpVertex> pieces_, repieces_;
  std::vector<int> pieceIndices_, repieceIndices_;
};

}  // namespace tumbleroo::render
