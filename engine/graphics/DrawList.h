#pragma once
// Flat list of what one visit of the scene draws, in design points, for a backend to consume.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Texture;

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct Vertex {
  float x, y;  // design points, origin bottom left
  float u, v;  // texture coordinates, origin top left of the texture
  Color4B color;
};

// Four vertices in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
  Vertex v[4];
};

struct DrawCommand {
  enum class Kind : std::uint8_t {
    Quads,      // quads [first, first + count) of the quad buffer
    GridBegin,  // a node whose subtree is drawn through a distorted grid until the matching GridEnd
    GridEnd,
    ClipBegin,  // what follows until the matching ClipEnd is cut to clip
    ClipEnd,
  };
  Kind kind = Kind::Quads;
  const Texture* texture = nullptr;  // none: untextured (colour only)
  BlendMode blend = BlendMode::Alpha;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  // Clip: the rectangle in design points that what follows is cut to.
  Rect clip;
  // Grid: the node's content rectangle in design points, the grid's size in tiles, and the first of
  // (gridX + 1) * (gridY + 1) vertex offsets in the offset buffer.
  Rect gridRect;
  std::uint16_t gridX = 0, gridY = 0;
  std::uint32_t gridOffsetsFirst = 0;
};

class DrawList {
 public:
  void clear() {
    quadCount_ = 0;
    commands_.clear();
    gridOffsetCount_ = 0;
  }
  // Appends quads; consecutive quads with the same texture and blend share one command.
  void addQuad(const Texture* texture, BlendMode blend, const Quad& quad) {
    *appendQuads(texture, blend, 1) = quad;
  }
  // Room for `count` quads at the end, for the caller to fill before anything else is added.
  // The room keeps whatever an earlier frame left there: nothing is written on the caller's behalf.
  // Inline while the last command takes them and the storage has room: the common case.
  Quad* appendQuads(const Texture* texture, BlendMode blend, std::size_t count) {
    if (commands_.empty() || quadCount_ + count > quadCapacity_)
      return appendQuadsSlowly(texture, blend, count);
    DrawCommand& last = commands_.back();
    if (last.kind != DrawCommand::Kind::Quads || last.texture != texture || last.blend != blend)
      return appendQuadsSlowly(texture, blend, count);
    Quad* room = quads_.get() + quadCount_;
    quadCount_ += count;
    last.count += static_cast<std::uint32_t>(count);
    return room;
  }
  void beginGrid(const Rect& rect, int gridX, int gridY, const Point* offsets);
  void endGrid();
  void beginClip(const Rect& rect);
  void endClip();

  std::span<const Quad> quads() const { return {quads_.get(), quadCount_}; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  std::span<const Point> gridOffsets() const { return {gridOffsets_.data(), gridOffsetCount_}; }

 private:
  // A new command, more storage, or both.
  Quad* appendQuadsSlowly(const Texture* texture, BlendMode blend, std::size_t count);

  // Grown by doubling and kept across frames, so a steady frame neither allocates nor writes a
  // quad twice.
  std::unique_ptr<Quad[]> quads_;
  std::size_t quadCount_ = 0;
  std::size_t quadCapacity_ = 0;
  std::vector<DrawCommand> commands_;
  // Kept across frames like the quads: a shaking grid copies its points in every frame, and
  // into storage already there that is a plain copy.
  std::vector<Point> gridOffsets_;
  std::size_t gridOffsetCount_ = 0;
};

}  // namespace eng
