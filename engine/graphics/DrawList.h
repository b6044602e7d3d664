#pragma once
// Flat list of what one visit of the scene draws, in design points, for a backend to consume.
#include <cstdint>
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
    ClipBegin,  // what follows until the matching ClipEnd is cut to gridRect (design points)
    ClipEnd,
  };
  Kind kind = Kind::Quads;
  const Texture* texture = nullptr;  // none: untextured (colour only)
  BlendMode blend = BlendMode::Alpha;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  // Grid: the node's content rectangle in design points, the grid's size in tiles, and the first of
  // (gridX + 1) * (gridY + 1) vertex offsets in the offset buffer.
  Rect gridRect;
  std::uint16_t gridX = 0, gridY = 0;
  std::uint32_t gridOffsetsFirst = 0;
};

class DrawList {
 public:
  void clear() {
    quads_.clear();
    commands_.clear();
    gridOffsets_.clear();
  }
  // Appends quads; consecutive quads with the same texture and blend share one command.
  void addQuad(const Texture* texture, BlendMode blend, const Quad& quad);
  void beginGrid(const Rect& rect, int gridX, int gridY, const Point* offsets);
  void endGrid();
  void beginClip(const Rect& rect);
  void endClip();

  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<Point>& gridOffsets() const { return gridOffsets_; }

 private:
  std::vector<Quad> quads_;
  std::vector<DrawCommand> commands_;
  std::vector<Point> gridOffsets_;
};

}  // namespace eng
