#pragma once
// What the passes hand a backend: plain triangles in the target's pixels, in batches that each
// carry their texture, blending and clip rectangle. A backend walks the batches and draws them,
// and does nothing else to them.
#include <cstdint>
#include <vector>

#include "hosts/render/ViewMapping.h"

namespace eng {
class Texture;
}

namespace tumbleroo::render {

// A corner as it is drawn: pixels from the target's top left, straight-alpha colour, texture
// coordinates (0..1, origin top left).
struct TriangleVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

enum class TriangleBlend : std::uint8_t {
  None,  // the batch hides what lies below: drawn without blending, which gives the same pixels
  Alpha,
  Additive,
};

// Triangles as index triples [firstIndex, firstIndex + indexCount) of the list's indices, which
// count from vertex firstVertex; vertexCount vertices from there are the batch's.
struct TriangleBatch {
  const eng::Texture* texture = nullptr;  // none: colour only, drawn through a white texture
  TriangleBlend blend = TriangleBlend::Alpha;
  PixelRect clip;  // never empty: nothing is drawn through an empty clip
  std::uint32_t firstVertex = 0, vertexCount = 0;
  std::uint32_t firstIndex = 0, indexCount = 0;  // none: the batch still names its texture for the frame
};

struct TriangleList {
  std::vector<TriangleVertex> vertices;
  std::vector<int> indices;
  std::vector<TriangleBatch> batches;

  // Empty, keeping the storage for the next frame.
  void clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace tumbleroo::render
