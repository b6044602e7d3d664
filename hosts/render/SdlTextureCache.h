#pragma once
// The renderer's copies of engine textures: uploaded on first use, uploaded again when the
// texture's pixels change, dropped once a frame no longer draws them.
#include <SDL.h>

#include "engine/graphics/Texture.h"
#include "hosts/render/TextureKeyedCache.h"

namespace tumbleroo::render {

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The renderer's copy of `texture` for this frame; none when it cannot be made (an empty
  // picture, or the renderer refused it, which is logged once per texture).
  SDL_Texture* get(const eng::Texture& texture);
  // Ends a frame: copies of textures the frame did not use are released.
  void endFrame();

 private:
  struct Copy {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool failed = false;
  };
  void upload(const eng::Texture& texture, Copy& copy);

  SDL_Renderer* renderer_;
  TextureKeyedCache<Copy> copies_;
};

}  // namespace tumbleroo::render
