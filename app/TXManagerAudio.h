#pragma once
// Plays music and effects by sound type code, under the music and effect switches of the game
// database. Callers never name a sound file.
#include "engine/scene/Node.h"

class TXManagerAudio : public eng::Node {
 public:
  // Music types (one channel: a new piece replaces the playing one).
  static constexpr int kMusicInGame = 100;
  static constexpr int kMusicMainMenu = 101;
  // Effect types.
  static constexpr int kEffectHammer = 1000;
  static constexpr int kEffectButton = 1001;

  // The instance; the first call preloads every sound.
  static TXManagerAudio* shared();
  // Tests only: the next shared() preloads again, and no effect counts as started.
  static void resetForTesting();

  // Preloads the music and the effects through their full paths; always true.
  bool init() override;
  // Nothing when music is switched off (what plays is left alone) or the type is unknown.
  void playBackgroundMusicType(int type);
  // Not gated by the switches; the music's data stays loaded.
  void stopBackgroundMusic();
  // Nothing when effects are switched off or the type is unknown.
  void playEffectType(int type);
  // Stops the effect last started by playEffectType.
  void stopEffect();

  // The sound engine's id of the last effect started by playEffectType; 0 before the first.
  unsigned getLastEffectId() const { return lastEffectId; }

 private:
  TXManagerAudio() = default;
  static TXManagerAudio* instance();

  unsigned lastEffectId = 0;
  static bool needsInit;
};
