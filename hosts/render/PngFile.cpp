/*
 * Converts between RGBA8 pictures in memory and PNG files, writing through SDL_image and reading
 * through the engine's own decoder. Both directions report failure by returning false with a text
 * in `error`, and loading leaves the caller's picture untouched until decoding has succeeded.
 */
#include "hosts/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/PngDecoder.h"
#include "engine/platform/FileUtils.h"

namespace tumbleroo::render {

bool savePng(const Picture& picture, const std::string& path, std::string& error) {
  // The surface below borrows this buffer and trusts the given size, so a shorter buffer would be
  // read past its end.
  if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
    error = "picture size and pixels disagree";
    return false;
  }
  // SDL only reads the pixels through the surface.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                         picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) error = path + ": " + IMG_GetError();
  // Frees only the surface; the pixels still belong to `picture`.
  SDL_FreeSurface(surface);
  return saved;
}

bool loadPng(const std::string& path, Picture& picture, std::string& error) {
  std::string bytes;
  if (!eng::FileUtils::readFile(path, bytes)) {
    error = path + ": cannot be read";
    return false;
  }
  eng::DecodedImage image;
  if (!eng::decodePng(bytes, image, error)) {
    // The decoder has put its reason in `error`, and the path is added in front of it.
    error = path + ": " + error;
    return false;
  }
  picture = {image.width, image.height, std::move(image.rgba)};
  return true;
}

}  // namespace tumbleroo::render
