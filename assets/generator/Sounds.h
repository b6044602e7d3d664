#pragma once
// The game's music loops and effects, composed note by note and mastered: every sound peaks
// at kSoundPeakDbfs or below, so no two of them played together clip, and the two music loops
// are equally loud at the volumes the audio manager plays them at.
#include <string>
#include <vector>

#include "Synth.h"

namespace assetgen {

struct Sound {
  std::string name;  // file name without extension
  Track track;
};

// The highest peak of any sound, dB of full scale: below -6 dBFS with room for the OGG coding
// and the mixer's resampling to add a little.
inline constexpr double kSoundPeakDbfs = -6.5;

std::vector<Sound> allSounds();

}  // namespace assetgen
