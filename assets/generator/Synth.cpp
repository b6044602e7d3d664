/*
 * Synthesises notes and noise bursts by adding them into one sample buffer, so events may overlap
 * and their sum may pass full scale. Scaling affects only what has been mixed so far, so it
 * belongs after the last event and before conversion to 16 bits.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

// The buffer starts silent and its length is rounded down: 0.15 s at 22050 Hz is 3307 samples.
Track::Track(double seconds, int sampleRate)
    : rate_(sampleRate), samples_(static_cast<std::size_t>(seconds * sampleRate)) {}

float Track::envelope(double t, double length, double attack, double decay) {
  const double rise = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
  const double fall = std::exp(-decay * std::max(t - attack, 0.0));
  // A short linear release so no event ends in a click.
  const double release = std::min(0.03, length / 3);
  // A 0.06 s event has a 0.02 s release, so at 0.05 s the tail is 0.5.
  const double tail = std::clamp((length - t) / release, 0.0, 1.0);
  return static_cast<float>(rise * fall * tail);
}

void Track::note(double start, double length, double hz, const Voice& voice, double glideTo) {
  // `start` must not be negative, since it becomes an unsigned index; whatever runs past the
  // track's end is dropped.
  const std::size_t first = static_cast<std::size_t>(start * rate_);
  const std::size_t count = static_cast<std::size_t>(length * rate_);
  const double target = glideTo > 0 ? glideTo : hz;
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / rate_;
    // The glide is even in pitch, not in Hz: halfway from 660 to 990 it is about 808.
    const double frequency = hz * std::pow(target / hz, t / length);
    // Summing the phase step by step keeps the wave continuous while the frequency changes.
    phase += frequency / rate_;
    const double cycle = phase - std::floor(phase);
    double value = 0;
    switch (voice.wave) {
      case Wave::Sine:
        value = std::sin(2 * std::numbers::pi * cycle);
        break;
      case Wave::Triangle:
        value = 4 * std::abs(cycle - 0.5) - 1;
        break;
      case Wave::Square:
        // Peaks at 0.6 where the other waves reach 1.
        value = cycle < 0.5 ? 0.6 : -0.6;
        break;
    }
    samples_[first + i] +=
        static_cast<float>(value) * voice.volume * envelope(t, length, voice.attack, voice.decay);
  }
}

void Track::noise(double start, double length, float volume, double decay, float brightness) {
  const std::size_t first = static_cast<std::size_t>(start * rate_);
  const std::size_t count = static_cast<std::size_t>(length * rate_);
  std::uint32_t state = 0x2545f491u ^ static_cast<std::uint32_t>(first);  // same noise on every run
  float low = 0;
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    // A brightness of 1 passes the white noise unchanged; 0 leaves silence.
    low += (white - low) * brightness;
    const double t = static_cast<double>(i) / rate_;
    samples_[first + i] += low * volume * envelope(t, length, 0.002, decay);
  }
}

void Track::scale(float gain) {
  for (float& s : samples_) s *= gain;
}

std::vector<std::int16_t> Track::pcm16() const {
  std::vector<std::int16_t> out;
  out.reserve(samples_.size());
  // Clamping first makes loud samples saturate instead of wrapping; -1 becomes -32767.
  for (float s : samples_)
    out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return out;
}

double midiHz(int note) {
  // Twelve notes double the frequency, so note 57 is 220 Hz.
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace assetgen
