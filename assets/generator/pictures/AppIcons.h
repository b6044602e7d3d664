#pragma once
// The app's icons for a phone's home screen and the browser's install prompt. They are not part
// of the game's pack: the page serves them beside the game (hosts/web/page/manifest.webmanifest).
#include <vector>

#include "Picture.h"

namespace assetgen {

// "icon-192.png" and "icon-512.png" (a rounded tile, clear corners), the same two full-bleed as
// "icon-maskable-*.png" (a phone cuts its own shape, so everything that matters keeps to the
// middle 80 %), and the 180-pixel "apple-touch-icon.png" (full-bleed; the phone rounds it).
std::vector<Picture> appIconPictures();

}  // namespace assetgen
