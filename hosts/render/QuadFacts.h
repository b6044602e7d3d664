#pragma once
// What the passes ask of a quad of the draw list before they decide how to draw it.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/graphics/DrawList.h"
#include "hosts/render/TextureCoverage.h"

namespace tumbleroo::render {

// The texture coordinates a quad spans.
inline TextureSpan spanOf(const eng::Quad& quad) {
  TextureSpan span = TextureSpan::at(quad.v[0].u, quad.v[0].v);
  for (const eng::Vertex& v : quad.v) span.add(v.u, v.v);
  return span;
}

inline bool fullAlpha(const eng::Quad& quad) {
  return std::all_of(std::begin(quad.v), std::end(quad.v),
                     [](const eng::Vertex& v) { return v.color.a == 255; });
}

// No corner with any alpha: the quad shows nothing in either blend.
inline bool invisible(const eng::Quad& quad) {
  return std::all_of(std::begin(quad.v), std::end(quad.v),
                     [](const eng::Vertex& v) { return v.color.a == 0; });
}

// Opposite corners summing alike: position, texture and colour are affine over the whole quad,
// which can then be cut as one polygon rather than as its two triangles.
inline bool isParallelogram(const eng::Quad& quad) {
  const eng::Vertex* v = quad.v;  // bottom left, bottom right, top left, top right
  const auto alike = [](float a0, float a3, float a1, float a2) {
    return std::abs((a0 + a3) - (a1 + a2)) <= 1e-4f * (1 + std::abs(a0) + std::abs(a3));
  };
  const auto sameSums = [&](auto field) { return field(v[0]) + field(v[3]) == field(v[1]) + field(v[2]); };
  return alike(v[0].x, v[3].x, v[1].x, v[2].x) && alike(v[0].y, v[3].y, v[1].y, v[2].y) &&
         alike(v[0].u, v[3].u, v[1].u, v[2].u) && alike(v[0].v, v[3].v, v[1].v, v[2].v) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.r}; }) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.g}; }) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.b}; }) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.a}; });
}

}  // namespace tumbleroo::render
