#include "hosts/render/DrawListTriangles.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "hosts/render/QuadFacts.h"
#include "hosts/render/TriangleClip.h"

namespace tumbleroo::render {

namespace {

// The part of `a` within `b`; where they do not meet, an empty rectangle at a's corner.
PixelRect intersection(const PixelRect& a, const PixelRect& b) {
  if (a.empty() || b.empty()) return {a.x, a.y, 0, 0};
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rounded half away from zero, as lround would, without its call: a channel of every vertex.
std::uint8_t channel(float value) {
  if (!(value > 0)) return 0;  // NaN too
  const float clamped = std::min(value, 255.0f);
  const int whole = static_cast<int>(clamped);
  return static_cast<std::uint8_t>(clamped - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

// Every quad of the command at full alpha, in its colour and over all the texels it shows: then
// blending gives exactly the source, and drawing without it spares reading what lies below.
bool opaque(const eng::DrawList& list, const eng::DrawCommand& command, const TextureCoverage& coverage) {
  if (command.blend != eng::BlendMode::Alpha) return false;
  const auto quads = list.quads().subspan(command.first, command.count);
  return std::all_of(quads.begin(), quads.end(), [&](const eng::Quad& quad) {
    return fullAlpha(quad) && coverage.opaqueOver(spanOf(quad));
  });
}

TriangleBlend blendOf(const eng::DrawList& list, const eng::DrawCommand& command,
                      const TextureCoverage& coverage) {
  if (opaque(list, command, coverage)) return TriangleBlend::None;
  return command.blend == eng::BlendMode::Additive ? TriangleBlend::Additive : TriangleBlend::Alpha;
}

}  // namespace

void DrawListTriangles::append(const eng::DrawList& list, const ViewMapping& view, int targetWidth,
                               int targetHeight, TriangleList& out) {
  clips_.assign(1, intersection(view.designArea(), {0, 0, targetWidth, targetHeight}));
  gridded_.reset();
  for (const eng::DrawCommand& command : list.commands()) {
    switch (command.kind) {
      case eng::DrawCommand::Kind::Quads:
        appendQuads(list, command, view, out);
        break;
      case eng::DrawCommand::Kind::ClipBegin:
        // Inside a grid the clip cuts where the pieces land, not where they came from.
        clips_.push_back(intersection(clips_.back(), view.toPixels(command.clip)));
        break;
      case eng::DrawCommand::Kind::ClipEnd:
        if (clips_.size() > 1) clips_.pop_back();
        break;
      case eng::DrawCommand::Kind::GridBegin:
        gridded_.open(list, command, coverage_);
        break;
      case eng::DrawCommand::Kind::GridEnd:
        gridded_.close();
        break;
    }
  }
  gridded_.reset();
}

void DrawListTriangles::appendQuads(const eng::DrawList& list, const eng::DrawCommand& command,
                                    const ViewMapping& view, TriangleList& out) {
  // Nothing shows through an empty clip.
  if (command.count == 0 || clips_.back().empty()) return;
  const TextureCoverage* coverage = coverage_.of(command.texture);
  if (!coverage) return;
  TriangleBatch batch;
  batch.texture = command.texture;
  batch.blend = blendOf(list, command, *coverage);
  batch.clip = clips_.back();
  batch.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
  batch.firstIndex = static_cast<std::uint32_t>(out.indices.size());
  if (gridded_.active()) {
    appendPieces(list, command, *coverage, view, out);
  } else {
    out.vertices.resize(out.vertices.size() + std::size_t{command.count} * 4);
    TriangleVertex* corner = out.vertices.data() + batch.firstVertex;
    for (const eng::Quad& quad : list.quads().subspan(command.first, command.count)) {
      for (const eng::Vertex& v : quad.v) {
        const eng::Point pixel = view.toPixels(v.x, v.y);
        *corner++ = {pixel.x, pixel.y, v.color.r, v.color.g, v.color.b, v.color.a, v.u, v.v};
      }
    }
    // Corners come bottom-left, bottom-right, top-left, top-right.
    out.indices.resize(out.indices.size() + std::size_t{command.count} * 6);
    int* index = out.indices.data() + batch.firstIndex;
    for (int base = 0; base < static_cast<int>(command.count) * 4; base += 4, index += 6) {
      const int triangles[6] = {base, base + 1, base + 2, base + 1, base + 3, base + 2};
      std::copy(std::begin(triangles), std::end(triangles), index);
    }
  }
  batch.vertexCount = static_cast<std::uint32_t>(out.vertices.size()) - batch.firstVertex;
  batch.indexCount = static_cast<std::uint32_t>(out.indices.size()) - batch.firstIndex;
  out.batches.push_back(batch);
}

void DrawListTriangles::appendPieces(const eng::DrawList& list, const eng::DrawCommand& command,
                                     const TextureCoverage& coverage, const ViewMapping& view,
                                     TriangleList& out) {
  gridded_.cut(list, command, coverage);
  std::vector<WarpVertex>& pieces = gridded_.pieceVertices();
  for (WarpVertex& w : pieces) {
    const eng::Point pixel = view.toPixels(w.x, w.y);
    w.x = pixel.x;
    w.y = pixel.y;
  }
  // The shake moves the pieces at the screen's edges past it; a backend that asks is handed only
  // what lands on the clip.
  if (cutToClip_) {
    const PixelRect& clip = clips_.back();
    clipTriangles(pieces, gridded_.pieceIndices(),
                  {static_cast<float>(clip.x), static_cast<float>(clip.y),
                   static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)},
                  out.indices);
  } else {
    out.indices.insert(out.indices.end(), gridded_.pieceIndices().begin(), gridded_.pieceIndices().end());
  }
  const std::size_t first = out.vertices.size();
  out.vertices.resize(first + pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const WarpVertex& w = pieces[i];
    // Texture coordinates stay in [0, 1], which interpolation can leave by a rounding.
    out.vertices[first + i] = {w.x,
                               w.y,
                               channel(w.r),
                               channel(w.g),
                               channel(w.b),
                               channel(w.a),
                               std::clamp(w.u, 0.0f, 1.0f),
                               std::clamp(w.v, 0.0f, 1.0f)};
  }
}

}  // namespace tumbleroo::render
