#pragma once
// The app's icons for a phone's home screen and the browser's install prompt, and for the
// installed game's menu entry. They are not part of the game's pack: the page serves them beside
// the game (hosts/web/page/manifest.webmanifest), the package installs them (packaging/).
#include <vector>

#include "Picture.h"

namespace assetgen {

// "icon-192.png" and "icon-512.png" (a rounded tile, clear corners), the same two full-bleed as
// "icon-maskable-*.png" (a phone cuts its own shape, so everything that matters keeps to the
// middle 80 %), and the 180-pixel "apple-touch-icon.png" (full-bleed; the phone rounds it).
std::vector<Picture> appIconPictures();

// The rounded tile at the sizes of the desktop's hicolor icon theme, 16 to 512 pixels, as
// "hicolor/NxN/apps/tumbleroo.png": the layout the theme has under share/icons/.
std::vector<Picture> desktopIconPictures();

}  // namespace assetgen
