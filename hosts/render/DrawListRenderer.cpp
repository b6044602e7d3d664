/*
 * Gathers the list and then its overlays into one triangle list, which the backend draws in a
 * single call.
 */
#include "hosts/render/DrawListRenderer.h"

namespace tumbleroo::render {

// backend_ is declared before passes_, so it is already built when asked here; keep that member
// order.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer)
    : backend_(renderer), passes_(backend_.wantsPiecesCutToClip()) {}

void DrawListRenderer::render(const eng::DrawList& list, const ViewMapping& view,
                              std::initializer_list<const eng::DrawList*> overlays) {
  int width = 0, height = 0;
  backend_.targetSize(width, height);
  triangles_.clear();
  passes_.append(list, view, width, height, triangles_);
  for (const eng::DrawList* overlay : overlays) {
    if (overlay) passes_.append(*overlay, view, width, height, triangles_);
  }
  backend_.draw(triangles_);
  passes_.endFrame();
}

}  // namespace tumbleroo::render
