/*
 * Records drawing as ordered commands beside the quad and offset buffers they index. Pairing the
 * begin and end calls is up to the caller.
 */
#include "engine/graphics/DrawList.h"

namespace eng {

void DrawList::addQuad(const Texture* texture, BlendMode blend, const Quad& quad) {
  // Only the last command can grow, so its quads stay contiguous and the draw order holds; a grid
  // or clip command in between forces a new one.
  if (commands_.empty() || commands_.back().kind != DrawCommand::Kind::Quads ||
      commands_.back().texture != texture || commands_.back().blend != blend) {
    DrawCommand cmd;
    cmd.texture = texture;
    cmd.blend = blend;
    cmd.first = static_cast<std::uint32_t>(quads_.size());
    commands_.push_back(cmd);
  }
  quads_.push_back(quad);
  ++commands_.back().count;
}

void DrawList::beginGrid(const Rect& rect, int gridX, int gridY, const Point* offsets) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::GridBegin;
  cmd.gridRect = rect;
  cmd.gridX = static_cast<std::uint16_t>(gridX);
  cmd.gridY = static_cast<std::uint16_t>(gridY);
  cmd.gridOffsetsFirst = static_cast<std::uint32_t>(gridOffsets_.size());
  // A 4 by 3 grid has 5 * 4 = 20 corner points; offsets must hold that many, and they are copied.
  const int n = (gridX + 1) * (gridY + 1);
  gridOffsets_.insert(gridOffsets_.end(), offsets, offsets + n);
  commands_.push_back(cmd);
}

void DrawList::endGrid() {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::GridEnd;
  commands_.push_back(cmd);
}

void DrawList::beginClip(const Rect& rect) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::ClipBegin;
  cmd.gridRect = rect;
  commands_.push_back(cmd);
}

void DrawList::endClip() {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::ClipEnd;
  commands_.push_back(cmd);
}

}  // namespace eng
