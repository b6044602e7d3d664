#pragma once
// Draws the engine's draw list with SDL's renderer: textured and coloured quads in alpha or
// additive blending, clip rectangles, and grid effects, whose quads are cut along the grid and
// moved by it as they are drawn (no picture in between, so no second pass).
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "hosts/render/GridWarp.h"
#include "hosts/render/HiddenCells.h"
#include "hosts/render/SdlTextureCache.h"
#include "hosts/render/TriangleClip.h"
#include "hosts/render/ViewMapping.h"

namespace tumbleroo::render {

class DrawListRenderer {
 public:
  explicit DrawListRenderer(SDL_Renderer* renderer);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Clears the renderer's current target to black and draws the list onto it, `view` mapping
  // design points to the target's pixels; nothing is drawn outside the design space. Overlays
  // (a host's own notices, the banner's place), the ones given, are drawn over the list in the
  // same frame, in order.
  void render(const eng::DrawList& list, const ViewMapping& view,
              std::initializer_list<const eng::DrawList*> overlays = {});
  // The triangles the last render handed to SDL, the rasteriser's work.
  std::size_t trianglesDrawn() const { return triangles_; }

 private:
  void draw(const eng::DrawList& list, const ViewMapping& view);
  void transformQuads(const eng::DrawList& list, const ViewMapping& view);
  void drawQuads(const eng::DrawList& list, const eng::DrawCommand& command, const ViewMapping& view);
  // The command's quads through the open grids, innermost first, into warped_; `coverage` is
  // that of their texture.
  void warpQuads(const eng::DrawList& list, const eng::DrawCommand& command, const TextureCoverage& coverage);
  // The cells of the outermost grid that opaque quads of its own cover, from gridBegin on.
  void findHiddenCells(const eng::DrawList& list, const eng::DrawCommand* gridBegin);
  void pushClip(const SDL_Rect& rect);
  void popClip();
  void applyClip();
  // SDL takes an empty clip rectangle for none, so an empty clip is kept here.
  bool clippedAway() const;
  SdlTextureCache::Copy white();

  SDL_Renderer* renderer_;
  SdlTextureCache textures_;
  bool cutsToClip_;  // gridded pieces, before GL gets them
  SDL_Texture* white_ = nullptr;  // for colour-only quads
  TextureCoverage whiteCoverage_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  std::size_t triangles_ = 0;
  std::vector<SDL_Vertex> vertices_;  // four per quad of the list, in output pixels
  std::vector<int> indices_;          // two triangles per quad, for runs starting at vertex 0
  std::vector<SDL_Rect> clips_;       // the design area at the bottom, nested clips above
  std::vector<WarpGrid> openGrids_;   // outermost first
  HiddenCells hidden_;                // of the outermost grid
  // Pieces of gridded quads (design points, then through the next grid out, then pixels), and
  // as SDL takes them.
  std::vector<WarpVertex> warped_, rewarped_;
  std::vector<int> warpedIndices_, rewarpedIndices_;
  std::vector<int> clippedIndices_;  // warpedIndices_ cut to the clip, in pixels
  std::vector<SDL_Vertex> warpedPixels_;
};

}  // namespace tumbleroo::render
