#pragma once
// Draws the engine's draw list with SDL's renderer: textured and coloured quads in alpha or
// additive blending, clip rectangles, and grid effects through an offscreen picture.
#include <SDL.h>

#include <vector>

#include "engine/graphics/DrawList.h"
#include "hosts/render/SdlTextureCache.h"
#include "hosts/render/ViewMapping.h"

namespace tumbleroo::render {

class DrawListRenderer {
 public:
  explicit DrawListRenderer(SDL_Renderer* renderer);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // Clears the renderer's current target to black and draws the list onto it, `view` mapping
  // design points to the target's pixels; nothing is drawn outside the design space. An
  // overlay (a host's own notices) is drawn over the list in the same frame.
  void render(const eng::DrawList& list, const ViewMapping& view, const eng::DrawList* overlay = nullptr);

 private:
  void draw(const eng::DrawList& list, const ViewMapping& view);
  void transformQuads(const eng::DrawList& list, const ViewMapping& view);
  void drawQuads(const eng::DrawCommand& command);
  struct GridPicture {
    const eng::DrawCommand* command;
    SDL_Rect area;  // output pixels the grid's rectangle covers, what its target holds
  };
  void beginGrid(const eng::DrawCommand& command, const ViewMapping& view);
  void endGrid(const eng::DrawList& list, const ViewMapping& view);
  void pushClip(const SDL_Rect& rect);
  void popClip();
  void applyClip();
  // SDL takes an empty clip rectangle for none, so an empty clip is kept here.
  bool clippedAway() const;
  SDL_Texture* gridTarget(std::size_t depth, int width, int height);
  // Makes the output (depth 0) or the picture of the depth-th open grid the renderer's target.
  void drawInto(std::size_t depth);
  SDL_Texture* white();

  SDL_Renderer* renderer_;
  SdlTextureCache textures_;
  // Composites a grabbed picture, whose colours blending has already multiplied by alpha.
  SDL_BlendMode premultiplied_;
  SDL_Texture* white_ = nullptr;   // for colour-only quads
  SDL_Texture* output_ = nullptr;  // the caller's target (none: the window)
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  std::vector<SDL_Vertex> vertices_;  // four per quad of the list, in output pixels
  std::vector<int> indices_;          // two triangles per quad, for runs starting at vertex 0
  std::vector<SDL_Rect> clips_;       // the design area at the bottom, nested clips above
  std::vector<GridPicture> openGrids_;
  std::vector<SDL_Texture*> gridTargets_;  // one per nesting depth, kept across frames
  std::vector<SDL_Vertex> meshVertices_;
  std::vector<int> meshIndices_;
};

}  // namespace tumbleroo::render
