#include "WavWriter.h"

#include <fstream>

namespace assetgen {

namespace {

// RIFF fields are little-endian whatever the machine.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool writeWav(const std::vector<std::int16_t>& samples, int sampleRate, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);  // format chunk size
  put(out, 1, 2);   // PCM
  put(out, 1, 2);   // mono
  put(out, static_cast<std::uint32_t>(sampleRate), 4);
  put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  put(out, 2, 2);                                           // bytes per frame
  put(out, 16, 2);                                          // bits per sample
  out.write("data", 4);
  put(out, dataBytes, 4);
  for (std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
  return static_cast<bool>(out);
}

}  // namespace assetgen
