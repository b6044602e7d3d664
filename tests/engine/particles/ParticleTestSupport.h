#pragma once
// Shared set-up of the particle tests: a still emitter with long-lived particles, stepping at the
// design frame rate, and reading particle centres back from the draw list.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ParticleSystem.h"

namespace particles_test {

inline constexpr float kFrame = 1.0f / 60;

// Emits at `rate` per second into room for `total`; particles stand still and live `life` seconds.
eng::Ref<eng::ParticleSystem> makeEmitter(unsigned total, float rate, float life = 1000);

void stepFrames(eng::ParticleSystem& system, int frames, float dt = kFrame);

// Visits the system alone into a fresh list.
eng::DrawList drawAlone(eng::ParticleSystem& system);

// Centre of every quad of the list, in design points.
std::vector<eng::Point> quadCentres(const eng::DrawList& list);

}  // namespace particles_test
