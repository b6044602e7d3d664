#include "hosts/render/TriangleClip.h"

#include <cstddef>

#include "hosts/render/ConvexPolygon.h"

namespace tumbleroo::render {

namespace {

// A triangle cut to a rectangle has at most its three corners and one for each of the four
// edges; twice that, as room for a part that rounding has bent.
constexpr int kMostCorners = 3 + 4;
using Corners = ConvexPolygon<WarpVertex, 2 * kMostCorners>;

WarpVertex lerp(const WarpVertex& a, const WarpVertex& b, float t) {
  const auto mix = [t](float p, float q) { return p + (q - p) * t; };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
          mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// Keeps the part of `in` where inside(v) >= 0; `onEdge` puts a crossing exactly on the edge.
template <class Inside, class OnEdge>
void keep(const Corners& in, Inside inside, OnEdge onEdge, Corners& out) {
  split(
      in, inside,
      [&onEdge](const WarpVertex& a, const WarpVertex& b, float t) {
        WarpVertex crossing = lerp(a, b, t);
        onEdge(crossing);
        return crossing;
      },
      nullptr, &out);
}

bool within(const WarpVertex& v, const ClipBox& box) {
  return v.x >= box.x0 && v.x <= box.x1 && v.y >= box.y0 && v.y <= box.y1;
}

}  // namespace

void clipTriangles(std::vector<WarpVertex>& vertices, const std::vector<int>& indices, const ClipBox& box,
                   std::vector<int>& kept) {
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    const auto at = [&](int i) -> const WarpVertex& { return vertices[static_cast<std::size_t>(i)]; };
    if (within(at(a), box) && within(at(b), box) && within(at(c), box)) {
      kept.insert(kept.end(), {a, b, c});
      continue;
    }
    const WarpVertex triangle[3] = {at(a), at(b), at(c)};
    Corners p(triangle, 3), q;
    keep(
        p, [&](const WarpVertex& v) { return v.x - box.x0; }, [&](WarpVertex& v) { v.x = box.x0; }, q);
    keep(
        q, [&](const WarpVertex& v) { return box.x1 - v.x; }, [&](WarpVertex& v) { v.x = box.x1; }, p);
    keep(
        p, [&](const WarpVertex& v) { return v.y - box.y0; }, [&](WarpVertex& v) { v.y = box.y0; }, q);
    keep(
        q, [&](const WarpVertex& v) { return box.y1 - v.y; }, [&](WarpVertex& v) { v.y = box.y1; }, p);
    if (p.empty()) continue;
    const int first = static_cast<int>(vertices.size());
    for (int k = 0; k < p.count(); ++k) vertices.push_back(p[k]);
    for (int k = 1; k + 1 < p.count(); ++k) kept.insert(kept.end(), {first, first + k, first + k + 1});
  }
}

}  // namespace tumbleroo::render
