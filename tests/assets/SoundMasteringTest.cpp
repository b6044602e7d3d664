// The pack's sounds as the mixer gets them: every one peaks at -6 dBFS or below, as composed and
// as decoded from its OGG at the mixer's 44.1 kHz, so the loudest mix the game makes (a piece of
// music and one effect; the tap lock outlasts the hammer, so hits never overlap) has no clipped
// sample; and the two music loops are equally loud at the volumes the audio manager sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "Loudness.h"
#include "app/MusicVolumes.h"

namespace tumbleroo::test {
namespace {

constexpr double kPeakLimitDbfs = -6;

struct Samples {
  std::vector<float> values;  // full scale 1
  int rate = 0;
};

// A 16-bit mono RIFF WAVE file as the generator writes it.
Samples readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Samples s;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0) return s;
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
  };
  s.rate = static_cast<int>(u32(24));
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    const auto value = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                 static_cast<unsigned char>(bytes[at + 1]) << 8);
    s.values.push_back(static_cast<float>(value) / 32768.0f);
  }
  return s;
}

// The OGG decoded by sox at the mixer's rate, mono.
Samples decodeOgg(const std::string& path) {
  Samples s;
  s.rate = 44100;
  const std::string command = std::string("'") + TUMBLEROO_SOX_PROGRAM + "' -q '" + path +
                              "' -t raw -e signed-integer -b 16 -c 1 -r 44100 -";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return s;
  std::int16_t block[4096];
  std::size_t got = 0;
  while ((got = std::fread(block, sizeof block[0], 4096, pipe)) > 0) {
    for (std::size_t i = 0; i < got; ++i) s.values.push_back(static_cast<float>(block[i]) / 32768.0f);
  }
  pclose(pipe);
  return s;
}

double gainDb(float volume) {
  return 20 * std::log10(static_cast<double>(volume));
}
double linear(double db) {
  return std::pow(10.0, db / 20);
}

const char* const kSounds[] = {"music_main", "music_ingame", "hammer_crash", "main_button"};

// The loudness measure itself: a full-scale 997 Hz sine reads -3.01 LUFS at any rate.
TEST(SoundMasteringTest, LoudnessOfAFullScaleSineIsMinusThreeLufs) {
  for (const int rate : {22050, 44100, 48000}) {
    std::vector<float> sine(static_cast<std::size_t>(rate) * 2);
    for (std::size_t i = 0; i < sine.size(); ++i)
      sine[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 997 * static_cast<double>(i) / rate));
    EXPECT_NEAR(assetgen::loudnessLufs(sine, rate), -3.01, 0.05) << rate << " Hz";
    EXPECT_NEAR(assetgen::peakDbfs(sine), 0, 0.01);
  }
}

TEST(SoundMasteringTest, EverySoundPeaksAtMinusSixDbfsOrBelowAsComposedAndAsDecoded) {
  for (const char* name : kSounds) {
    const Samples composed = readWav(std::string(TUMBLEROO_BUILT_SOUND_DIR) + "/" + name + ".wav");
    ASSERT_FALSE(composed.values.empty()) << name;
    EXPECT_LE(assetgen::peakDbfs(composed.values), kPeakLimitDbfs) << name << ".wav";
    if (!TUMBLEROO_ASSETS_HAVE_OGG) continue;
    const Samples decoded = decodeOgg(std::string(TUMBLEROO_BUILT_ASSET_DIR) + "/" + name + ".ogg");
    ASSERT_GT(decoded.values.size(), composed.values.size()) << name << ".ogg, at twice the rate";
    EXPECT_LE(assetgen::peakDbfs(decoded.values), kPeakLimitDbfs) << name << ".ogg";
  }
}

// Each mix the game makes, at the volumes it plays them: its peaks added can reach no more than
// full scale, wherever the effect falls in the music.
TEST(SoundMasteringTest, TheLoudestMixesStayBelowFullScale) {
  auto peak = [](const char* name) {
    return linear(
        assetgen::peakDbfs(readWav(std::string(TUMBLEROO_BUILT_SOUND_DIR) + "/" + name + ".wav").values));
  };
  EXPECT_LT(peak("music_ingame") * kInGameMusicVolume + peak("hammer_crash"), 1.0) << "a hit in a game";
  EXPECT_LT(peak("music_main") * kMainMenuMusicVolume + peak("main_button"), 1.0) << "a button on the menu";
}

TEST(SoundMasteringTest, BothMusicLoopsAreEquallyLoudAtTheirVolumes) {
  const Samples ingame = readWav(std::string(TUMBLEROO_BUILT_SOUND_DIR) + "/music_ingame.wav");
  const Samples main = readWav(std::string(TUMBLEROO_BUILT_SOUND_DIR) + "/music_main.wav");
  ASSERT_FALSE(ingame.values.empty());
  ASSERT_FALSE(main.values.empty());
  const double inGameHeard = assetgen::loudnessLufs(ingame.values, ingame.rate) + gainDb(kInGameMusicVolume);
  const double mainHeard = assetgen::loudnessLufs(main.values, main.rate) + gainDb(kMainMenuMusicVolume);
  EXPECT_NEAR(inGameHeard, mainHeard, 0.5)
      << "in game " << inGameHeard << " LUFS, menu " << mainHeard << " LUFS";
}

}  // namespace
}  // namespace tumbleroo::test
