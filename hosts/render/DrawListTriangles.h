#pragma once
// The pass that turns a draw list into plain triangles in a target's pixels, for a backend that
// only draws them: clips become each batch's own rectangle, quads inside grid effects are cut and
// moved through the grids (GriddedQuads), what would not show is left out, and commands that
// hide whatever lies below them are marked to be drawn without blending.
#include <vector>

#include "engine/graphics/DrawList.h"
#include "hosts/render/CoverageCache.h"
#include "hosts/render/GriddedQuads.h"
#include "hosts/render/TriangleList.h"
#include "hosts/render/ViewMapping.h"

namespace tumbleroo::render {

class DrawListTriangles {
 public:
  // With `cutToClip`, the pieces of gridded quads are also cut to their clip rectangle here, for
  // a backend whose clipping of geometry past the target's edges costs more than the cut (GL's).
  explicit DrawListTriangles(bool cutToClip) : cutToClip_(cutToClip) {}

  // Appends the list's triangles to `out`, `view` mapping design points to the pixels of a target
  // of `targetWidth` × `targetHeight`; nothing lies outside the design space.
  void append(const eng::DrawList& list, const ViewMapping& view, int targetWidth, int targetHeight,
              TriangleList& out);
  // Ends a frame: what was worked out for textures it did not draw is let go.
  void endFrame() { coverage_.endFrame(); }

 private:
  void appendQuads(const eng::DrawList& list, const eng::DrawCommand& command, const ViewMapping& view,
                   TriangleList& out);
  // The command's quads through the open grids, as pieces in pixels.
  void appendPieces(const eng::DrawList& list, const eng::DrawCommand& command,
                    const TextureCoverage& coverage, const ViewMapping& view, TriangleList& out);

  bool cutToClip_;
  CoverageCache coverage_;
  GriddedQuads gridded_;
  std::vector<PixelRect> clips_;  // the design area at the bottom, nested clips above
};

}  // namespace tumbleroo::render
