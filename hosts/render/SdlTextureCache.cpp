/*
 * Keeps an SDL texture beside each engine texture in use. The keyed cache decides when pixels are
 * stale and calls back into the upload, which reuses the SDL texture if the size still fits. SDL
 * handles are raw pointers here, so each path that drops an entry has to destroy its texture
 * through the callback.
 */
#include "hosts/render/SdlTextureCache.h"

#include <string>

#include "engine/platform/Log.h"

namespace tumbleroo::render {

namespace {
void destroy(SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
}
}  // namespace

SdlTextureCache::~SdlTextureCache() {
  copies_.clear([](Copy& copy) { destroy(copy.texture); });
}

void SdlTextureCache::upload(const eng::Texture& texture, Copy& copy) {
  if (!hasAllPixels(texture)) {
    destroy(copy.texture);
    return;
  }
  const int w = texture.getPixelsWide();
  const int h = texture.getPixelsHigh();
  // New pixels of the same size go into the existing texture; a changed size needs a new one.
  if (!copy.texture || copy.width != w || copy.height != h) {
    destroy(copy.texture);
    copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    copy.width = w;
    copy.height = h;
    if (!copy.texture) {
      if (!copy.failed) {
        eng::logMessage(eng::LogPriority::Warn, "render",
                        "cannot make a " + std::to_string(w) + " x " + std::to_string(h) + " texture for " +
                            texture.getName() + ": " + SDL_GetError());
      }
      // Stays set for the entry's lifetime, so later refusals are silent. Another attempt comes
      // when the texture's generation changes.
      copy.failed = true;
      return;
    }
    // Sprites are drawn scaled to the window: filtered, not blocky.
    SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(copy.texture, nullptr, texture.getPixels().data(), w * 4);
}

SDL_Texture* SdlTextureCache::get(const eng::Texture& texture) {
  return copies_.get(texture, [this](const eng::Texture& t, Copy& copy) { upload(t, copy); }).texture;
}

void SdlTextureCache::endFrame() {
  copies_.endFrame([](Copy& copy) { destroy(copy.texture); });
}

}  // namespace tumbleroo::render
