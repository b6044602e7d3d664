#include "hosts/render/TriangleClip.h"

#include <array>
#include <cstddef>

namespace tumbleroo::render {

namespace {

// A triangle cut by four edges gains at most one corner per edge.
constexpr int kMaxCorners = 7;

struct Polygon {
  std::array<WarpVertex, kMaxCorners> at;
  int count = 0;
};

WarpVertex lerp(const WarpVertex& a, const WarpVertex& b, float t) {
  const auto mix = [t](float p, float q) { return p + (q - p) * t; };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
          mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Keeps the part of `in` where inside(p) >= 0; `onEdge` puts a crossing exactly on the edge.
template <class Inside, class OnEdge>
void keep(const Polygon& in, Inside inside, OnEdge onEdge, Polygon& out) {
  out.count = 0;
  for (int k = 0; k < in.count; ++k) {
    const WarpVertex& a = in.at[static_cast<std::size_t>(k)];
    const WarpVertex& b = in.at[static_cast<std::size_t>((k + 1) % in.count)];
    const float da = inside(a), db = inside(b);
    if (da >= 0) out.at[static_cast<std::size_t>(out.count++)] = a;
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      WarpVertex crossing = lerp(a, b, da / (da - db));
      onEdge(crossing);
      out.at[static_cast<std::size_t>(out.count++)] = crossing;
    }
  }
}

bool within(const WarpVertex& v, const ClipBox& box) {
  return v.x >= box.x0 && v.x <= box.x1 && v.y >= box.y0 && v.y <= box.y1;
}

}  // namespace

void clipTriangles(std::vector<WarpVertex>& vertices, const std::vector<int>& indices, const ClipBox& box,
                   std::vector<int>& kept) {
  kept.clear();
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    const auto at = [&](int i) -> const WarpVertex& { return vertices[static_cast<std::size_t>(i)]; };
    if (within(at(a), box) && within(at(b), box) && within(at(c), box)) {
      kept.insert(kept.end(), {a, b, c});
      continue;
    }
    Polygon p, q;
    p.at[0] = at(a);
    p.at[1] = at(b);
    p.at[2] = at(c);
    p.count = 3;
    keep(p, [&](const WarpVertex& v) { return v.x - box.x0; }, [&](WarpVertex& v) { v.x = box.x0; }, q);
    keep(q, [&](const WarpVertex& v) { return box.x1 - v.x; }, [&](WarpVertex& v) { v.x = box.x1; }, p);
    keep(p, [&](const WarpVertex& v) { return v.y - box.y0; }, [&](WarpVertex& v) { v.y = box.y0; }, q);
    keep(q, [&](const WarpVertex& v) { return box.y1 - v.y; }, [&](WarpVertex& v) { v.y = box.y1; }, p);
    if (p.count < 3) continue;
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), p.at.begin(), p.at.begin() + p.count);
    for (int k = 1; k + 1 < p.count; ++k) kept.insert(kept.end(), {first, first + k, first + k + 1});
  }
}

}  // namespace tumbleroo::render
