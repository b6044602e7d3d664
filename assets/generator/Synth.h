#pragma once
// A mono track that notes and noise bursts are mixed into.
#include <cstdint>
#include <vector>

namespace assetgen {

enum class Wave { Sine, Triangle, Square };

// How a note sounds: its wave, loudness and envelope.
struct Voice {
  Wave wave = Wave::Triangle;
  float volume = 0.3f;
  double attack = 0.01;  // seconds to full loudness
  double decay = 3.0;    // exponential fall after the attack, per second
};

class Track {
 public:
  Track(double seconds, int sampleRate);

  int sampleRate() const { return rate_; }
  // A note of `length` seconds from `start`; its pitch glides to `glideTo` Hz when that is set.
  void note(double start, double length, double hz, const Voice& voice, double glideTo = 0);
  // A burst of filtered noise; `brightness` 0..1 opens the low-pass filter.
  void noise(double start, double length, float volume, double decay, float brightness);
  const std::vector<float>& samples() const { return samples_; }  // full scale is 1
  // Every sample times `gain` (mastering).
  void scale(float gain);
  // 16-bit samples, full scale 32767 (anything beyond is clipped there).
  std::vector<std::int16_t> pcm16() const;

 private:
  // Envelope gain `t` seconds into an event of `length` seconds.
  static float envelope(double t, double length, double attack, double decay);

  int rate_;
  std::vector<float> samples_;
};

// Equal-tempered frequency of a MIDI note number (69 is A 440 Hz).
double midiHz(int note);

}  // namespace assetgen
