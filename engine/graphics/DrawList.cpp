/*
 * Records quads and the begin and end marks of grids and clips into one ordered command list.
 * Quads and grid offsets sit in shared buffers, and a command holds only its place there. A mark
 * becomes the last command, so the next quads open a command of their own and drawing order is
 * kept.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace eng {

Quad* DrawList::appendQuadsSlowly(const Texture* texture, BlendMode blend, std::size_t count) {
  // Returns before a command is opened, so none is left with no quads. The pointer gives no room
  // to write to.
  if (count == 0) return quads_.get() + quadCount_;
  if (commands_.empty() || commands_.back().kind != DrawCommand::Kind::Quads ||
      commands_.back().texture != texture || commands_.back().blend != blend) {
    DrawCommand cmd;
    cmd.texture = texture;
    cmd.blend = blend;
    cmd.first = static_cast<std::uint32_t>(quadCount_);
    commands_.push_back(cmd);
  }
  if (quadCount_ + count > quadCapacity_) {
    // With 64 quads stored in room for 64, one more gives max(65, 128, 64) = 128. Pointers from
    // earlier calls die with the old array.
    const std::size_t capacity = std::max({quadCount_ + count, quadCapacity_ * 2, std::size_t{64}});
    std::unique_ptr<Quad[]> grown(new Quad[capacity]);
    std::copy_n(quads_.get(), quadCount_, grown.get());
    quads_ = std::move(grown);
    quadCapacity_ = capacity;
  }
  Quad* room = quads_.get() + quadCount_;
  quadCount_ += count;
  commands_.back().count += static_cast<std::uint32_t>(count);
  return room;
}

void DrawList::beginGrid(const Rect& rect, int gridX, int gridY, const Point* offsets) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::GridBegin;
  cmd.gridRect = rect;
  cmd.gridX = static_cast<std::uint16_t>(gridX);
  cmd.gridY = static_cast<std::uint16_t>(gridY);
  cmd.gridOffsetsFirst = static_cast<std::uint32_t>(gridOffsetCount_);
  // Tiles share corners: a 16 by 10 grid reads 17 * 11 = 187 points from `offsets`.
  const auto n = static_cast<std::size_t>((gridX + 1) * (gridY + 1));
  if (gridOffsets_.size() < gridOffsetCount_ + n) gridOffsets_.resize(gridOffsetCount_ + n);
  std::copy_n(offsets, n, gridOffsets_.data() + gridOffsetCount_);
  gridOffsetCount_ += n;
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
  cmd.clip = rect;
  commands_.push_back(cmd);
}

void DrawList::endClip() {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::ClipEnd;
  commands_.push_back(cmd);
}

}  // namespace eng
