#pragma once
// The backend that draws plain triangles with SDL's renderer: batch by batch, with the batch's
// texture (a white one for colour only), blending and clip rectangle, and nothing else done to
// them.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "hosts/render/SdlTextureCache.h"
#include "hosts/render/TriangleList.h"

namespace tumbleroo::render {

class SdlTriangleRenderer {
 public:
  explicit SdlTriangleRenderer(SDL_Renderer* renderer);
  ~SdlTriangleRenderer();
  SdlTriangleRenderer(const SdlTriangleRenderer&) = delete;
  SdlTriangleRenderer& operator=(const SdlTriangleRenderer&) = delete;

  // Whether pieces past the clip should be cut off before they come: GL sends every batch with a
  // vertex outside the viewport down Mesa's clipping path, which costs more than the cut; SDL's
  // own rasteriser has no such path to spare, and samples cut pieces a texel apart.
  bool wantsPiecesCutToClip() const { return !software_; }
  // The size in pixels of the target that draw draws into.
  void targetSize(int& width, int& height) const;
  // Clears the target to black and draws the batches onto it, in order.
  void draw(const TriangleList& triangles);
  // The triangles the last draw handed to SDL, the rasteriser's work.
  std::size_t trianglesDrawn() const { return triangles_; }

 private:
  SDL_Texture* white();

  SDL_Renderer* renderer_;
  bool software_;
  SdlTextureCache textures_;
  SDL_Texture* white_ = nullptr;
  std::vector<SDL_Vertex> vertices_;  // a batch's, as SDL takes them
  std::size_t triangles_ = 0;
};

}  // namespace tumbleroo::render
