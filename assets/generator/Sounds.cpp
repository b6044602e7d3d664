#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Loudness.h"
#include "app/MusicVolumes.h"

namespace assetgen {

namespace {

constexpr int kRate = 22050;

struct Step {
  int note;      // MIDI number
  double beats;  // length
};

// Plays `steps` one after the other from `start`.
void melody(Track& track, double start, double beat, const std::vector<Step>& steps, const Voice& voice) {
  double t = start;
  for (const Step& s : steps) {
    track.note(t, s.beats * beat * 0.95, midiHz(s.note), voice);
    t += s.beats * beat;
  }
}

// Menu music: a calm 100 bpm two-bar loop over C, Am, F, G.
Track musicMain() {
  constexpr double kBeat = 0.6;
  Track track(8 * kBeat, kRate);
  const Voice bass{Wave::Sine, 0.45f, 0.01, 2.5};
  const int roots[] = {48, 45, 41, 43};
  for (int chord = 0; chord < 4; ++chord) {
    for (int beat = 0; beat < 2; ++beat) {
      const double t = (chord * 2 + beat) * kBeat;
      track.note(t, kBeat * 0.9, midiHz(roots[chord] + (beat == 1 ? 12 : 0)), bass);
      // A soft off-beat chord tone a tenth above the root.
      track.note(t + kBeat / 2, kBeat * 0.45, midiHz(roots[chord] + 16), {Wave::Triangle, 0.12f, 0.01, 6});
    }
  }
  melody(track, 0, kBeat,
         {{76, .5},
          {79, .5},
          {81, .5},
          {79, .5},
          {76, 1},
          {72, 1},
          {74, .5},
          {76, .5},
          {77, .5},
          {76, .5},
          {74, 1},
          {71, 1}},
         {Wave::Triangle, 0.3f, 0.01, 2.0});
  return track;
}

// In-game music: a driving 140 bpm four-bar loop over Am, F, C, G with kick and hi-hat.
Track musicIngame() {
  constexpr double kBeat = 60.0 / 140.0;
  Track track(16 * kBeat, kRate);
  const int roots[] = {45, 41, 48, 43};
  for (int beat = 0; beat < 16; ++beat) {
    const double t = beat * kBeat;
    const int root = roots[beat / 4];
    track.note(t, kBeat * 0.45, midiHz(root - 12), {Wave::Triangle, 0.5f, 0.005, 4});
    track.note(t + kBeat / 2, kBeat * 0.45, midiHz(root), {Wave::Triangle, 0.35f, 0.005, 5});
    track.note(t, 0.15, 130, {Wave::Sine, 0.7f, 0.002, 18}, 45);
    track.noise(t + kBeat / 2, 0.06, 0.18f, 40, 0.9f);
  }
  melody(track, 0, kBeat, {{69, .5}, {72, .5}, {76, .5}, {72, .5}, {74, .5}, {76, .5}, {79, 1},  {77, .5},
                           {76, .5}, {74, .5}, {72, .5}, {74, 1},  {69, 1},  {72, .5}, {76, .5}, {79, .5},
                           {76, .5}, {81, 1},  {79, 1},  {76, .5}, {74, .5}, {72, .5}, {71, .5}, {69, 2}},
         {Wave::Square, 0.16f, 0.005, 2.5});
  return track;
}

// A heavy thump, a crack of splinters and a wooden knock.
Track hammerCrash() {
  Track track(0.4, kRate);
  track.note(0, 0.35, 150, {Wave::Sine, 0.9f, 0.002, 10}, 45);
  track.noise(0, 0.3, 0.6f, 16, 0.35f);
  track.note(0, 0.06, 620, {Wave::Square, 0.25f, 0.001, 40});
  return track;
}

// A short rising blip.
Track mainButton() {
  Track track(0.15, kRate);
  track.note(0, 0.14, 660, {Wave::Sine, 0.6f, 0.003, 18}, 990);
  track.note(0, 0.1, 1320, {Wave::Sine, 0.2f, 0.003, 30});
  return track;
}

float decibelsToGain(double db) {
  return static_cast<float>(std::pow(10.0, db / 20));
}

// Scales the track so it peaks at the pack's limit.
void masterPeak(Track& track) {
  track.scale(decibelsToGain(kSoundPeakDbfs - peakDbfs(track.samples())));
}

// Scales the two loops so that, at their volumes, both are as loud as the one that can be loud
// least without passing the peak limit.
void masterMusic(Track& ingame, Track& main) {
  auto heard = [](const Track& t, float volume) {
    return loudnessLufs(t.samples(), t.sampleRate()) + 20 * std::log10(volume);
  };
  masterPeak(ingame);
  masterPeak(main);
  const double target = std::min(heard(ingame, kInGameMusicVolume), heard(main, kMainMenuMusicVolume));
  ingame.scale(decibelsToGain(target - heard(ingame, kInGameMusicVolume)));
  main.scale(decibelsToGain(target - heard(main, kMainMenuMusicVolume)));
}

}  // namespace

std::vector<Sound> allSounds() {
  Track main = musicMain(), ingame = musicIngame();
  masterMusic(ingame, main);
  Track hammer = hammerCrash(), button = mainButton();
  masterPeak(hammer);
  masterPeak(button);
  std::vector<Sound> sounds;
  sounds.push_back({"music_main", std::move(main)});
  sounds.push_back({"music_ingame", std::move(ingame)});
  sounds.push_back({"hammer_crash", std::move(hammer)});
  sounds.push_back({"main_button", std::move(button)});
  return sounds;
}

}  // namespace assetgen
