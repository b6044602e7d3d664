#include "hosts/render/GriddedQuads.h"

#include <array>

#include "hosts/render/GridWarp.h"
#include "hosts/render/QuadFacts.h"

namespace tumbleroo::render {

namespace {

WarpVertex warpVertex(const eng::Vertex& v) {
  return {v.x,
          v.y,
          v.u,
          v.v,
          static_cast<float>(v.color.r),
          static_cast<float>(v.color.g),
          static_cast<float>(v.color.b),
          static_cast<float>(v.color.a)};
}

// The corners around the quad: bottom left, bottom right, top right, top left.
std::array<WarpVertex, 4> aroundQuad(const eng::Quad& quad) {
  return {warpVertex(quad.v[0]), warpVertex(quad.v[1]), warpVertex(quad.v[3]), warpVertex(quad.v[2])};
}

}  // namespace

void GriddedQuads::open(const eng::DrawList& list, const eng::DrawCommand& gridBegin,
                        CoverageCache& coverage) {
  grids_.push_back({gridBegin.gridRect, gridBegin.gridX, gridBegin.gridY,
                    list.gridOffsets().data() + gridBegin.gridOffsetsFirst});
  if (grids_.size() == 1) findHiddenCells(list, &gridBegin, coverage);
}

void GriddedQuads::close() {
  if (!grids_.empty()) grids_.pop_back();
}

void GriddedQuads::cut(const eng::DrawList& list, const eng::DrawCommand& command,
                       const TextureCoverage& coverage) {
  pieces_.clear();
  pieceIndices_.clear();
  if (grids_.empty()) return;
  const WarpGrid& innermost = grids_.back();
  const auto quads = list.quads();
  for (std::uint32_t q = command.first; q < command.first + command.count; ++q) {
    const eng::Vertex* v = quads[q].v;
    // Each piece costs the rasteriser a triangle or more: none for what draws nothing.
    if (invisible(quads[q])) continue;
    // Cells that a later quad covers are known for the outermost grid (its own content). Only
    // pieces of a quad that may show clear texels are asked about them.
    const WarpSkips skips{coverage.mayBeClearWithin(spanOf(quads[q])) ? &coverage : nullptr,
                          grids_.size() == 1 ? &hidden_ : nullptr, q};
    if (isParallelogram(quads[q])) {
      const auto corners = aroundQuad(quads[q]);
      warpPolygon(corners.data(), 4, innermost, pieces_, pieceIndices_, skips);
    } else {
      // The two triangles a backend draws of it.
      const WarpVertex lower[3] = {warpVertex(v[0]), warpVertex(v[1]), warpVertex(v[2])};
      const WarpVertex upper[3] = {warpVertex(v[1]), warpVertex(v[3]), warpVertex(v[2])};
      warpPolygon(lower, 3, innermost, pieces_, pieceIndices_, skips);
      warpPolygon(upper, 3, innermost, pieces_, pieceIndices_, skips);
    }
  }
  // A grid inside a grid: the pieces move on through each enclosing one.
  for (std::size_t g = grids_.size() - 1; g-- > 0;) {
    repieces_.clear();
    repieceIndices_.clear();
    for (std::size_t t = 0; t + 2 < pieceIndices_.size(); t += 3) {
      const WarpVertex triangle[3] = {pieces_[static_cast<std::size_t>(pieceIndices_[t])],
                                      pieces_[static_cast<std::size_t>(pieceIndices_[t + 1])],
                                      pieces_[static_cast<std::size_t>(pieceIndices_[t + 2])]};
      warpPolygon(triangle, 3, grids_[g], repieces_, repieceIndices_);
    }
    pieces_.swap(repieces_);
    pieceIndices_.swap(repieceIndices_);
  }
}

void GriddedQuads::findHiddenCells(const eng::DrawList& list, const eng::DrawCommand* gridBegin,
                                   CoverageCache& coverage) {
  const WarpGrid& grid = grids_.front();
  hidden_.clear(grid);
  const auto quads = list.quads();
  const eng::DrawCommand* end = list.commands().data() + list.commands().size();
  // The grid's own content: not inside a grid within it (which moves it further), nor a clip
  // (which may cut it).
  int nested = 0;
  for (const eng::DrawCommand* command = gridBegin + 1; command < end; ++command) {
    switch (command->kind) {
      case eng::DrawCommand::Kind::GridBegin:
      case eng::DrawCommand::Kind::ClipBegin:
        ++nested;
        continue;
      case eng::DrawCommand::Kind::GridEnd:
      case eng::DrawCommand::Kind::ClipEnd:
        if (nested-- == 0) return;
        continue;
      case eng::DrawCommand::Kind::Quads:
        break;
    }
    if (nested > 0 || command->count == 0 || command->blend != eng::BlendMode::Alpha) continue;
    const TextureCoverage* texture = coverage.of(command->texture);
    if (!texture) continue;
    for (std::uint32_t q = command->first; q < command->first + command->count; ++q) {
      if (!fullAlpha(quads[q]) || !isParallelogram(quads[q]) || !texture->mayBeOpaqueWithin(spanOf(quads[q])))
        continue;
      const auto corners = aroundQuad(quads[q]);
      hidden_.cover(corners.data(), 4, grid, *texture, q);
    }
  }
}

}  // namespace tumbleroo::render
