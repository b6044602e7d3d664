#pragma once
// Writes 16-bit mono PCM as a RIFF WAVE file.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

bool writeWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path);

}  // namespace assetgen
