#include "hosts/render/DrawListRenderer.h"

#include <algorithm>

#include "hosts/render/GridMesh.h"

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
}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(renderer),
      premultiplied_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {}

DrawListRenderer::~DrawListRenderer() {
  if (white_) SDL_DestroyTexture(white_);
  for (SDL_Texture* target : gridTargets_) SDL_DestroyTexture(target);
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

void DrawListRenderer::drawQuads(const eng::DrawCommand& command) {
  if (command.count == 0 || clippedAway()) return;
  // Colour-only quads go through a white picture too: SDL's software renderer blends untextured
  // geometry by alpha whatever the blend mode.
  SDL_Texture* texture = command.texture ? textures_.get(*command.texture) : white();
  if (!texture) return;  // an empty or refused picture shows nothing, not a coloured box
  SDL_SetTextureBlendMode(texture, sdlBlend(command.blend));
  SDL_RenderGeometry(renderer_, texture, vertices_.data() + command.first * 4,
                     static_cast<int>(command.count * 4), indices_.data(),
                     static_cast<int>(command.count * 6));
}

SDL_Texture* DrawListRenderer::white() {
  // 8 × 8: SDL's software renderer loses clipped triangles of the tiniest textures.
  constexpr int kSide = 8;
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    const std::vector<std::uint32_t> opaque(kSide * kSide, 0xffffffff);
    if (white_) SDL_UpdateTexture(white_, nullptr, opaque.data(), kSide * 4);
  }
  return white_;
}

SDL_Texture* DrawListRenderer::gridTarget(std::size_t depth, int width, int height) {
  while (gridTargets_.size() <= depth) gridTargets_.push_back(nullptr);
  SDL_Texture*& target = gridTargets_[depth];
  int w = 0, h = 0;
  if (target) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  if (!target || w != width || h != height) {
    if (target) SDL_DestroyTexture(target);
    target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target) SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
  }
  return target;
}

void DrawListRenderer::drawInto(std::size_t depth) {
  if (depth == 0) {
    SDL_SetRenderTarget(renderer_, output_);
    SDL_RenderSetViewport(renderer_, nullptr);
  } else {
    // Output pixels keep their coordinates, so the list's vertices and clips serve unchanged.
    const GridPicture& grid = openGrids_[depth - 1];
    SDL_SetRenderTarget(renderer_, gridTargets_[depth - 1]);
    const SDL_Rect shifted{-grid.area.x, -grid.area.y, outputWidth_, outputHeight_};
    SDL_RenderSetViewport(renderer_, &shifted);
  }
  applyClip();
}

void DrawListRenderer::beginGrid(const eng::DrawCommand& command, const ViewMapping& view) {
  // Only the grid's rectangle is sampled, so only that much is drawn and cleared.
  const SDL_Rect area = intersection(view.toPixels(command.gridRect), {0, 0, outputWidth_, outputHeight_});
  SDL_Texture* target = gridTarget(openGrids_.size(), std::max(1, area.w), std::max(1, area.h));
  openGrids_.push_back({&command, area});
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  drawInto(openGrids_.size());
}

void DrawListRenderer::endGrid(const eng::DrawList& list, const ViewMapping& view) {
  if (openGrids_.empty()) return;
  const GridPicture grid = openGrids_.back();
  openGrids_.pop_back();
  SDL_Texture* picture = gridTargets_[openGrids_.size()];
  drawInto(openGrids_.size());
  if (!picture || clippedAway() || grid.area.w <= 0 || grid.area.h <= 0) return;
  buildGridMesh(*grid.command, list.gridOffsets().data() + grid.command->gridOffsetsFirst, view, grid.area,
                meshVertices_, meshIndices_);
  // The software renderer has no custom blending; over the opaque game layer plain blending
  // looks the same.
  if (SDL_SetTextureBlendMode(picture, premultiplied_) != 0)
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, picture, meshVertices_.data(), static_cast<int>(meshVertices_.size()),
                     meshIndices_.data(), static_cast<int>(meshIndices_.size()));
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

void DrawListRenderer::render(const eng::DrawList& list, const ViewMapping& view, const eng::DrawList* overlay) {
  output_ = SDL_GetRenderTarget(renderer_);
  if (output_) {
    SDL_QueryTexture(output_, nullptr, nullptr, &outputWidth_, &outputHeight_);
  } else {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  draw(list, view);
  if (overlay) draw(*overlay, view);
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.endFrame();
}

void DrawListRenderer::draw(const eng::DrawList& list, const ViewMapping& view) {
  transformQuads(list, view);
  clips_.assign(1, intersection(view.designArea(), {0, 0, outputWidth_, outputHeight_}));
  applyClip();
  for (const eng::DrawCommand& command : list.commands()) {
    switch (command.kind) {
      case eng::DrawCommand::Kind::Quads:
        drawQuads(command);
        break;
      case eng::DrawCommand::Kind::ClipBegin:
        pushClip(view.toPixels(command.gridRect));
        break;
      case eng::DrawCommand::Kind::ClipEnd:
        popClip();
        break;
      case eng::DrawCommand::Kind::GridBegin:
        beginGrid(command, view);
        break;
      case eng::DrawCommand::Kind::GridEnd:
        endGrid(list, view);
        break;
    }
  }
  while (!openGrids_.empty()) endGrid(list, view);
}

}  // namespace tumbleroo::render
