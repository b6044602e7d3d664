#pragma once
// The game's music loops and effects, composed note by note.
#include <string>
#include <vector>

#include "Synth.h"

namespace assetgen {

struct Sound {
  std::string name;  // file name without extension
  Track track;
};

std::vector<Sound> allSounds();

}  // namespace assetgen
