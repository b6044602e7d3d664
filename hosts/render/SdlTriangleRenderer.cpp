/*
 * Replays a triangle list through SDL's geometry call, one batch at a time. Each batch sets its
 * clip and blend mode, is copied into SDL's vertex layout in a reused buffer, and is drawn with
 * its cached texture or the shared white one. Ending the frame afterwards lets the cache release
 * textures that no batch named.
 */
#include "hosts/render/SdlTriangleRenderer.h"

#include <cstdint>

namespace tumbleroo::render {

namespace {

SDL_BlendMode sdlBlend(TriangleBlend blend) {
  switch (blend) {
    case TriangleBlend::None:
      return SDL_BLENDMODE_NONE;
    case TriangleBlend::Additive:
      return SDL_BLENDMODE_ADD;
    case TriangleBlend::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// A failed query counts as not software.
bool drawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlTriangleRenderer::SdlTriangleRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), software_(drawsInSoftware(renderer)), textures_(renderer) {}

SdlTriangleRenderer::~SdlTriangleRenderer() {
  if (white_) SDL_DestroyTexture(white_);
}

// A render target set on the renderer takes precedence over the window's output, matching where
// draw's calls land.
void SdlTriangleRenderer::targetSize(int& width, int& height) const {
  if (SDL_Texture* output = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(output, nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }
}

void SdlTriangleRenderer::draw(const TriangleList& triangles) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  triangles_ = 0;
  // Points into the list's batches, which stay unchanged during the draw. Null makes the first
  // batch set its clip, and equal neighbours then skip the SDL call.
  const PixelRect* clip = nullptr;
  for (const TriangleBatch& batch : triangles.batches) {
    if (!clip || !(batch.clip == *clip)) {
      const SDL_Rect rect{batch.clip.x, batch.clip.y, batch.clip.w, batch.clip.h};
      SDL_RenderSetClipRect(renderer_, &rect);
      clip = &batch.clip;
    }
    // Colour-only batches go through a white picture too: SDL's software renderer blends
    // untextured geometry by alpha whatever the blend mode.
    SDL_Texture* texture = batch.texture ? textures_.get(*batch.texture) : white();
    if (!texture) continue;  // a refused picture shows nothing, not a coloured box
    // Set for each batch because the mode belongs to the texture, and one texture, the white one
    // included, can serve batches with different blending.
    SDL_SetTextureBlendMode(texture, sdlBlend(batch.blend));
    // Tested after the texture lookup, so that an empty batch still marks its texture as used and
    // keeps it cached past this frame.
    if (batch.indexCount == 0) continue;
    // A batch at a time, so that SDL reads what was just written.
    vertices_.resize(batch.vertexCount);
    for (std::uint32_t i = 0; i < batch.vertexCount; ++i) {
      const TriangleVertex& v = triangles.vertices[batch.firstVertex + i];
      vertices_[i] = {{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
    // Indices count from the batch's first vertex, so they fit the copied buffer, which starts at
    // 0, without an offset.
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(batch.vertexCount),
                       triangles.indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    triangles_ += batch.indexCount / 3;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.endFrame();
}

SDL_Texture* SdlTriangleRenderer::white() {
  // 8 × 8: SDL's software renderer loses clipped triangles of the tiniest textures.
  constexpr int kSide = 8;
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    // All bits set reads as opaque white in any byte order, so the vertex colours pass through
    // unchanged.
    const std::vector<std::uint32_t> opaque(kSide * kSide, 0xffffffff);
    if (white_) SDL_UpdateTexture(white_, nullptr, opaque.data(), kSide * 4);
  }
  return white_;
}

}  // namespace tumbleroo::render
