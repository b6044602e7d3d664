#pragma once
// The bottom layer of the main scene and the pause scene: the far ground strip drifting by, a
// softly pulsing dark veil over it, a clear veil that the main scene tints behind its panels,
// and particles drifting in from the upper right corner above everything.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class LayerColor;
class ParticleSystem;
}  // namespace eng

class TXMainBackground : public eng::Layer {
 public:
  static TXMainBackground* node();
  bool init() override;
  // Tints the clear veil at once: its colour, and its opacity (0 to 255, converted to an integer).
  void setBGColor(eng::Color3B color, float opacity);
  // The main scene is about to be replaced by a game: the particles stop coming.
  void stopEmitter();

  eng::LayerColor* getOverlay() const { return overlay; }
  eng::ParticleSystem* getEmitter() const { return emitter; }

 private:
  void addEmitter();
  void addDriftingGround();
  void addPulsingVeil();

  eng::LayerColor* overlay = nullptr;
  eng::ParticleSystem* emitter = nullptr;
};
