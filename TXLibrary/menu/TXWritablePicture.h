#pragma once
// Pictures that the platform leaves in the app's writable directory under names taken from
// outside data (a friend's id, a more-games server item). Only a plain file name directly
// inside that directory is read: outside text must never choose another file.
#include <string>

namespace eng {
class Sprite;
}

// A plain file name: not empty, no '/' or '\\', no "..", no NUL byte.
bool isPlainFileName(const std::string& name);

// The picture in the writable directory, autoreleased; none when the name is empty, refused
// (logged, one line) or the file is missing, not a picture or past the bounds of pictures from
// outside the pack (TextureCache::loadOutsidePicture). It is not cached: it goes with the sprite.
eng::Sprite* spriteFromWritableFile(const std::string& name);
