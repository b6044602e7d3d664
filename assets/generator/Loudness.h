#pragma once
// How loud a mono track is, as a listener hears it, and how high it peaks: what the pack's
// sounds are mastered by and what the asset test checks them against.
#include <vector>

namespace assetgen {

// Loudness in LUFS: the mean square of the samples (full scale 1) after the K-weighting filter
// of ITU-R BS.1770 (a high shelf of +4 dB above about 1.7 kHz, a high-pass below about 38 Hz),
// over the whole track without gating (the pieces are short loops with no silence), -0.691 dB.
double loudnessLufs(const std::vector<float>& samples, int sampleRate);
// The largest magnitude in dB of full scale (1 is 0 dBFS).
double peakDbfs(const std::vector<float>& samples);

}  // namespace assetgen
