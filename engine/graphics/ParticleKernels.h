#pragma once
// What a particle system does every frame to all its live particles, as loops over its arrays
// that compile to vector instructions: one step of motion and looks, and the drawing of one
// quad per particle.
#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ParticleArrays.h"

namespace eng {

// Steps the first `count` particles by dt seconds: life, motion under gravity (points per
// second squared) and their own radial and tangential accelerations, colour, size and spin.
// The free slots up to the end of the last group step along (ParticleArrays::kGroup).
// Returns how many of the `count` have no life left.
std::size_t stepParticles(ParticleArrays& particles, std::size_t count, Point gravity, float dt);

// Writes the first `count` particles into out[0, count) as quads of the whole texture, turned by
// their spin (`spins` false: every rotation is zero), placed through `world`, their alpha times
// `opacity` (0..1).
void writeParticleQuads(const ParticleArrays& particles, std::size_t count, bool spins,
                        const Transform& world, float opacity, Quad* out);

}  // namespace eng
