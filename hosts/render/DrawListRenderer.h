#pragma once
// Draws the engine's draw list with SDL's renderer: the passes turn it into plain triangles
// (DrawListTriangles), with the grid effects' cutting and moving done there, and the SDL backend
// draws those (SdlTriangleRenderer).
#include <SDL.h>

#include <cstddef>
#include <initializer_list>

#include "engine/graphics/DrawList.h"
#include "hosts/render/DrawListTriangles.h"
#include "hosts/render/SdlTriangleRenderer.h"
#include "hosts/render/TriangleList.h"
#include "hosts/render/ViewMapping.h"

namespace tumbleroo::render {

class DrawListRenderer {
 public:
  explicit DrawListRenderer(SDL_Renderer* renderer);

  // Clears the renderer's current target to black and draws the list onto it, `view` mapping
  // design points to the target's pixels; nothing is drawn outside the design space. Overlays
  // (a host's own notices, the banner's place), the ones given, are drawn over the list in the
  // same frame, in order.
  void render(const eng::DrawList& list, const ViewMapping& view,
              std::initializer_list<const eng::DrawList*> overlays = {});
  // The triangles the last render handed to SDL, the rasteriser's work.
  std::size_t trianglesDrawn() const { return backend_.trianglesDrawn(); }

 private:
  SdlTriangleRenderer backend_;
  DrawListTriangles passes_;
  TriangleList triangles_;  // kept across frames, as is its storage
};

}  // namespace tumbleroo::render
