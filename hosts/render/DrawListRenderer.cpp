#include "hosts/render/DrawListRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tumbleroo::render {

namespace {
SDL_BlendMode sdlBlend(eng::BlendMode mode) {
  return mode == eng::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

WarpVertex warpVertex(const eng::Vertex& v) {
  return {v.x, v.y, v.u, v.v, static_cast<float>(v.color.r), static_cast<float>(v.color.g),
          static_cast<float>(v.color.b), static_cast<float>(v.color.a)};
}

// Rounded half away from zero, as lround would, without its call: a channel of every vertex.
std::uint8_t channel(float value) {
  if (!(value > 0)) return 0;  // NaN too
  const float clamped = std::min(value, 255.0f);
  const int whole = static_cast<int>(clamped);
  return static_cast<std::uint8_t>(clamped - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

// Opposite corners summing alike: position, texture and colour are affine over the whole quad,
// which can then be cut as one polygon rather than as its two triangles.
bool isParallelogram(const eng::Quad& quad) {
  const eng::Vertex* v = quad.v;  // bottom left, bottom right, top left, top right
  const auto alike = [](float a0, float a3, float a1, float a2) {
    return std::abs((a0 + a3) - (a1 + a2)) <= 1e-4f * (1 + std::abs(a0) + std::abs(a3));
  };
  const auto sameSums = [&](auto field) {
    return field(v[0]) + field(v[3]) == field(v[1]) + field(v[2]);
  };
  return alike(v[0].x, v[3].x, v[1].x, v[2].x) && alike(v[0].y, v[3].y, v[1].y, v[2].y) &&
         alike(v[0].u, v[3].u, v[1].u, v[2].u) && alike(v[0].v, v[3].v, v[1].v, v[2].v) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.r}; }) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.g}; }) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.b}; }) &&
         sameSums([](const eng::Vertex& c) { return int{c.color.a}; });
}

// The texture coordinates a quad spans.
TextureSpan spanOf(const eng::Quad& quad) {
  TextureSpan span = TextureSpan::at(quad.v[0].u, quad.v[0].v);
  for (const eng::Vertex& v : quad.v) span.add(v.u, v.v);
  return span;
}

bool fullAlpha(const eng::Quad& quad) {
  return std::all_of(std::begin(quad.v), std::end(quad.v), [](const eng::Vertex& v) { return v.color.a == 255; });
}

// Every quad of the command at full alpha, in its colour and over all the texels it shows: then
// blending gives exactly the source, and drawing without it spares reading what lies below.
bool opaque(const eng::DrawList& list, const eng::DrawCommand& command, const TextureCoverage& coverage) {
  if (command.blend != eng::BlendMode::Alpha) return false;
  const auto quads = list.quads().subspan(command.first, command.count);
  return std::all_of(quads.begin(), quads.end(),
                     [&](const eng::Quad& quad) { return fullAlpha(quad) && coverage.opaqueOver(spanOf(quad)); });
}

// The corners around the quad: bottom left, bottom right, top right, top left.
std::array<WarpVertex, 4> aroundQuad(const eng::Quad& quad) {
  return {warpVertex(quad.v[0]), warpVertex(quad.v[1]), warpVertex(quad.v[3]), warpVertex(quad.v[2])};
}

// No corner with any alpha: the quad shows nothing in either blend.
bool invisible(const eng::Quad& quad) {
  return std::all_of(std::begin(quad.v), std::end(quad.v), [](const eng::Vertex& v) { return v.color.a == 0; });
}

bool drawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), cutsToClip_(!drawsInSoftware(renderer)) {}

DrawListRenderer::~DrawListRenderer() {
  if (white_) SDL_DestroyTexture(white_);
}

void DrawListRenderer::transformQuads(const eng::DrawList& list, const ViewMapping& view) {
  const auto& quads = list.quads();
  vertices_.resize(quads.size() * 4);
  SDL_Vertex* out = vertices_.data();
  for (const eng::Quad& quad : quads) {
    for (const eng::Vertex& v : quad.v) {
      out->position = view.toPixels(v.x, v.y);
      out->color = {v.color.r, v.color.g, v.color.b, v.color.a};
      out->tex_coord = {v.u, v.v};
      ++out;
    }
  }
  // Corners come bottom-left, bottom-right, top-left, top-right.
  for (std::size_t q = indices_.size() / 6; q < quads.size(); ++q) {
    const int base = static_cast<int>(q * 4);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
  }
}

bool DrawListRenderer::clippedAway() const {
  return clips_.back().w <= 0 || clips_.back().h <= 0;
}

void DrawListRenderer::drawQuads(const eng::DrawList& list, const eng::DrawCommand& command,
                                 const ViewMapping& view) {
  if (command.count == 0 || clippedAway()) return;
  // Colour-only quads go through a white picture too: SDL's software renderer blends untextured
  // geometry by alpha whatever the blend mode.
  const SdlTextureCache::Copy copy = command.texture ? textures_.get(*command.texture) : white();
  SDL_Texture* texture = copy.texture;
  if (!texture) return;  // an empty or refused picture shows nothing, not a coloured box
  SDL_SetTextureBlendMode(texture,
                          opaque(list, command, *copy.coverage) ? SDL_BLENDMODE_NONE : sdlBlend(command.blend));
  if (openGrids_.empty()) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data() + command.first * 4,
                       static_cast<int>(command.count * 4), indices_.data(),
                       static_cast<int>(command.count * 6));
    triangles_ += command.count * 2;
    return;
  }
  warpQuads(list, command, *copy.coverage);
  for (WarpVertex& w : warped_) {
    const SDL_FPoint pixel = view.toPixels(w.x, w.y);
    w.x = pixel.x;
    w.y = pixel.y;
  }
  // The shake moves the pieces at the screen's edges past it; GL is handed only what lands on the
  // clip. SDL's own rasteriser has no clipping path to spare, and samples cut pieces a texel apart.
  const std::vector<int>* drawn = &warpedIndices_;
  if (cutsToClip_) {
    const SDL_Rect& clip = clips_.back();
    clippedIndices_.clear();
    clipTriangles(warped_, warpedIndices_,
                  {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.w),
                   static_cast<float>(clip.y + clip.h)},
                  clippedIndices_);
    drawn = &clippedIndices_;
  }
  warpedPixels_.resize(warped_.size());
  for (std::size_t i = 0; i < warped_.size(); ++i) {
    const WarpVertex& w = warped_[i];
    // SDL refuses texture coordinates outside [0, 1], which interpolation can leave by a rounding.
    warpedPixels_[i] = {{w.x, w.y},
                        {channel(w.r), channel(w.g), channel(w.b), channel(w.a)},
                        {std::clamp(w.u, 0.0f, 1.0f), std::clamp(w.v, 0.0f, 1.0f)}};
  }
  if (drawn->empty()) return;
  SDL_RenderGeometry(renderer_, texture, warpedPixels_.data(), static_cast<int>(warpedPixels_.size()), drawn->data(),
                     static_cast<int>(drawn->size()));
  triangles_ += drawn->size() / 3;
}

void DrawListRenderer::warpQuads(const eng::DrawList& list, const eng::DrawCommand& command,
                                 const TextureCoverage& coverage) {
  warped_.clear();
  warpedIndices_.clear();
  const WarpGrid& innermost = openGrids_.back();
  const auto quads = list.quads();
  for (std::uint32_t q = command.first; q < command.first + command.count; ++q) {
    const eng::Vertex* v = quads[q].v;
    // Each piece costs the rasteriser a triangle or more: none for what draws nothing.
    if (invisible(quads[q])) continue;
    // Cells that a later quad covers are known for the outermost grid (its own content). Only
    // pieces of a quad that may show clear texels are asked about them.
    const WarpSkips skips{coverage.mayBeClearWithin(spanOf(quads[q])) ? &coverage : nullptr,
                          openGrids_.size() == 1 ? &hidden_ : nullptr, q};
    if (isParallelogram(quads[q])) {
      const auto corners = aroundQuad(quads[q]);
      warpPolygon(corners.data(), 4, innermost, warped_, warpedIndices_, skips);
    } else {
      // The two triangles SDL draws of it.
      const WarpVertex lower[3] = {warpVertex(v[0]), warpVertex(v[1]), warpVertex(v[2])};
      const WarpVertex upper[3] = {warpVertex(v[1]), warpVertex(v[3]), warpVertex(v[2])};
      warpPolygon(lower, 3, innermost, warped_, warpedIndices_, skips);
      warpPolygon(upper, 3, innermost, warped_, warpedIndices_, skips);
    }
  }
  // A grid inside a grid: the pieces move on through each enclosing one.
  for (std::size_t g = openGrids_.size() - 1; g-- > 0;) {
    rewarped_.clear();
    rewarpedIndices_.clear();
    for (std::size_t t = 0; t + 2 < warpedIndices_.size(); t += 3) {
      const WarpVertex triangle[3] = {warped_[static_cast<std::size_t>(warpedIndices_[t])],
                                      warped_[static_cast<std::size_t>(warpedIndices_[t + 1])],
                                      warped_[static_cast<std::size_t>(warpedIndices_[t + 2])]};
      warpPolygon(triangle, 3, openGrids_[g], rewarped_, rewarpedIndices_);
    }
    warped_.swap(rewarped_);
    warpedIndices_.swap(rewarpedIndices_);
  }
}

void DrawListRenderer::findHiddenCells(const eng::DrawList& list, const eng::DrawCommand* gridBegin) {
  const WarpGrid& grid = openGrids_.front();
  hidden_.clear(grid);
  const auto quads = list.quads();
  const eng::DrawCommand* end = list.commands().data() + list.commands().size();
  // The grid's own content: not inside a grid within it (which moves it further), nor a clip
  // (which may cut it).
  int nested = 0;
  for (const eng::DrawCommand* command = gridBegin + 1; command < end; ++command) {
    switch (command->kind) {
      case eng::DrawCommand::Kind::GridBegin:
      case eng::DrawCommand::Kind::ClipBegin:
        ++nested;
        continue;
      case eng::DrawCommand::Kind::GridEnd:
      case eng::DrawCommand::Kind::ClipEnd:
        if (nested-- == 0) return;
        continue;
      case eng::DrawCommand::Kind::Quads:
        break;
    }
    if (nested > 0 || command->count == 0 || command->blend != eng::BlendMode::Alpha) continue;
    const SdlTextureCache::Copy copy = command->texture ? textures_.get(*command->texture) : white();
    if (!copy.texture) continue;
    for (std::uint32_t q = command->first; q < command->first + command->count; ++q) {
      if (!fullAlpha(quads[q]) || !isParallelogram(quads[q]) || !copy.coverage->mayBeOpaqueWithin(spanOf(quads[q])))
        continue;
      const auto corners = aroundQuad(quads[q]);
      hidden_.cover(corners.data(), 4, grid, *copy.coverage, q);
    }
  }
}

SdlTextureCache::Copy DrawListRenderer::white() {
  // 8 × 8: SDL's software renderer loses clipped triangles of the tiniest textures.
  constexpr int kSide = 8;
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    const std::vector<std::uint32_t> opaque(kSide * kSide, 0xffffffff);
    if (white_) SDL_UpdateTexture(white_, nullptr, opaque.data(), kSide * 4);
    whiteCoverage_ = TextureCoverage(kSide, kSide, reinterpret_cast<const std::uint8_t*>(opaque.data()));
  }
  return {white_, &whiteCoverage_};
}

void DrawListRenderer::pushClip(const SDL_Rect& rect) {
  clips_.push_back(intersection(clips_.back(), rect));
  applyClip();
}

void DrawListRenderer::popClip() {
  if (clips_.size() > 1) clips_.pop_back();
  applyClip();
}

void DrawListRenderer::applyClip() {
  SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void DrawListRenderer::render(const eng::DrawList& list, const ViewMapping& view,
                              std::initializer_list<const eng::DrawList*> overlays) {
  if (SDL_Texture* output = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(output, nullptr, nullptr, &outputWidth_, &outputHeight_);
  } else {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  triangles_ = 0;
  draw(list, view);
  for (const eng::DrawList* overlay : overlays) {
    if (overlay) draw(*overlay, view);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.endFrame();
}

void DrawListRenderer::draw(const eng::DrawList& list, const ViewMapping& view) {
  transformQuads(list, view);
  clips_.assign(1, intersection(view.designArea(), {0, 0, outputWidth_, outputHeight_}));
  applyClip();
  openGrids_.clear();
  const auto& offsets = list.gridOffsets();
  for (const eng::DrawCommand& command : list.commands()) {
    switch (command.kind) {
      case eng::DrawCommand::Kind::Quads:
        drawQuads(list, command, view);
        break;
      case eng::DrawCommand::Kind::ClipBegin:
        // Inside a grid the clip cuts where the pieces land, not where they came from.
        pushClip(view.toPixels(command.clip));
        break;
      case eng::DrawCommand::Kind::ClipEnd:
        popClip();
        break;
      case eng::DrawCommand::Kind::GridBegin:
        openGrids_.push_back({command.gridRect, command.gridX, command.gridY, offsets.data() + command.gridOffsetsFirst});
        if (openGrids_.size() == 1) findHiddenCells(list, &command);
        break;
      case eng::DrawCommand::Kind::GridEnd:
        if (!openGrids_.empty()) openGrids_.pop_back();
        break;
    }
  }
  openGrids_.clear();
}

}  // namespace tumbleroo::render
