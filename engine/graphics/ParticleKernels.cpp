#include "engine/graphics/ParticleKernels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/base/BitCast.h"
#include "engine/base/SinCosDegrees.h"
#include "engine/base/VectorClones.h"
#include "engine/graphics/QuadGeometry.h"

namespace eng {

namespace {

// Particles whose quads are worked out together in local arrays (on the stack). The helpers
// below are inlined into each build of the functions at the end, so each gets its instructions.
constexpr std::size_t kQuadChunk = 64;

// A colour component in [0, 1] as a byte, rounded (NaN gives 0); an int, for the vector loop.
std::int32_t unitToByte(float v) {
  return static_cast<std::int32_t>(std::min(1.0f, std::max(0.0f, v)) * 255 + 0.5f);
}

// Four bytes in the memory order of Color4B, as one 32-bit word.
std::uint32_t packedColor(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a) {
  const auto word = [](std::int32_t byte, int index) {
    const int shift = std::endian::native == std::endian::little ? 8 * index : 24 - 8 * index;
    return static_cast<std::uint32_t>(byte) << shift;
  };
  return word(r, 0) | word(g, 1) | word(b, 2) | word(a, 3);
}

// value += rate × dt for n particles. Separate arrays (restrict), so the loop compiles to vector
// instructions.
inline void stepLinear(float* __restrict value, const float* __restrict rate, float dt, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) value[i] += rate[i] * dt;
}

// Gravity and radial and tangential acceleration move n particles by one step of dt seconds.
inline void stepMotion(float* __restrict px, float* __restrict py, float* __restrict vx, float* __restrict vy,
                       const float* __restrict radialAccel, const float* __restrict tangentialAccel,
                       Point gravity, float dt, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const float x = px[i], y = py[i];
    // The unit vector from the node's origin, or none at the origin itself (selects, not a branch).
    const float distance = std::sqrt(x * x + y * y);
    const float inverse = (distance > 0 ? 1.0f : 0.0f) / (distance > 0 ? distance : 1.0f);
    const float rx = x * inverse, ry = y * inverse;
    // Tangential acceleration turns the radial direction counter-clockwise.
    const float ax = rx * radialAccel[i] + -ry * tangentialAccel[i] + gravity.x;
    const float ay = ry * radialAccel[i] + rx * tangentialAccel[i] + gravity.y;
    vx[i] += ax * dt;
    vy[i] += ay * dt;
    px[i] = x + vx[i] * dt;
    py[i] = y + vy[i] * dt;
  }
}

// A corner's position, x first in memory (a plain pair: the local arrays below need no clearing).
struct CornerPosition {
  float x, y;
};

// The whole texture, its top at the top of the quad.
constexpr Rect kWholeTexture(0, 0, 1, 1);

// The corners and colours of particles [first, first + n) into local arrays, then into the
// quads. Without spin the sine and cosine are known; without a turn in the world transform half
// of its products are zero: both are worked out at compile time in their own instantiation.
template <bool kSpins, bool kTurned>
[[gnu::always_inline]] inline void writeChunk(const ParticleArrays& p, std::size_t first, std::size_t n,
                                              const Transform& w, float opacity, Quad* out) {
  using F = ParticleArrays;
  const float* px = p[F::kPosX] + first;
  const float* py = p[F::kPosY] + first;
  const float* red = p[F::kRed] + first;
  const float* green = p[F::kGreen] + first;
  const float* blue = p[F::kBlue] + first;
  const float* alpha = p[F::kAlpha] + first;
  const float* size = p[F::kSize] + first;
  const float* rotation = p[F::kRotation] + first;
  const float wb = kTurned ? w.b : 0, wc = kTurned ? w.c : 0;
  alignas(32) CornerPosition corners[4][kQuadChunk];
  alignas(32) std::uint32_t colors[kQuadChunk];
  // The free slots of the last group too (see ParticleArrays::kGroup): their quads go nowhere.
  static_assert(kQuadChunk % ParticleArrays::kGroup == 0);
  const std::size_t lanes = ParticleArrays::wholeGroups(n);
  for (std::size_t j = 0; j < lanes; ++j) {
    // Spin turns clockwise, like node rotation: the particle's x axis is (cos, -sin).
    float s = 0, c = 1;
    if constexpr (kSpins) sinCosDegrees(rotation[j], s, c);
    const float half = size[j] / 2;
    const float hc = half * c, hs = half * s;
    const float ux = w.a * hc - wc * hs, uy = wb * hc - w.d * hs;
    const float vx = w.a * hs + wc * hc, vy = wb * hs + w.d * hc;
    const float cx = w.a * px[j] + wc * py[j] + w.tx;
    const float cy = wb * px[j] + w.d * py[j] + w.ty;
    // Bottom left, bottom right, top left, top right.
    corners[0][j] = {cx - ux - vx, cy - uy - vy};
    corners[1][j] = {cx + ux - vx, cy + uy - vy};
    corners[2][j] = {cx - ux + vx, cy - uy + vy};
    corners[3][j] = {cx + ux + vx, cy + uy + vy};
    colors[j] = packedColor(unitToByte(red[j]), unitToByte(green[j]), unitToByte(blue[j]),
                            unitToByte(alpha[j] * opacity));
  }
  for (std::size_t j = 0; j < n; ++j) {
    const float x[4] = {corners[0][j].x, corners[1][j].x, corners[2][j].x, corners[3][j].x};
    const float y[4] = {corners[0][j].y, corners[1][j].y, corners[2][j].y, corners[3][j].y};
    storeQuad(out[first + j], x, y, kWholeTexture, colors[j]);
  }
}

}  // namespace

ENG_VECTOR_CLONES std::size_t stepParticles(ParticleArrays& p, std::size_t count, Point gravity, float dt) {
  using F = ParticleArrays;
  // The free slots of the last group step along with the live ones (see ParticleArrays::kGroup).
  const std::size_t slots = ParticleArrays::wholeGroups(count);
  float* life = p[F::kTimeToLive];
  // Only the live ones count, in 32-bit lanes as the lives take (a pool holds far fewer).
  const auto live = static_cast<std::uint32_t>(count), lanes = static_cast<std::uint32_t>(slots);
  std::uint32_t expired = 0;
  for (std::uint32_t i = 0; i < lanes; ++i) {
    life[i] -= dt;
    expired += life[i] <= 0 && i < live ? 1 : 0;
  }
  stepMotion(p[F::kPosX], p[F::kPosY], p[F::kVelX], p[F::kVelY], p[F::kRadialAccel], p[F::kTangentialAccel],
             gravity, dt, slots);
  stepLinear(p[F::kRed], p[F::kRedPerSecond], dt, slots);
  stepLinear(p[F::kGreen], p[F::kGreenPerSecond], dt, slots);
  stepLinear(p[F::kBlue], p[F::kBluePerSecond], dt, slots);
  stepLinear(p[F::kAlpha], p[F::kAlphaPerSecond], dt, slots);
  stepLinear(p[F::kRotation], p[F::kRotationPerSecond], dt, slots);
  float* size = p[F::kSize];
  stepLinear(size, p[F::kSizePerSecond], dt, slots);
  for (std::size_t i = 0; i < slots; ++i) size[i] = std::max(0.0f, size[i]);
  return expired;
}

ENG_VECTOR_CLONES void writeParticleQuads(const ParticleArrays& p, std::size_t count, bool spins,
                                          const Transform& world, float opacity, Quad* out) {
  const bool turned = world.b != 0 || world.c != 0;
  for (std::size_t first = 0; first < count; first += kQuadChunk) {
    const std::size_t n = std::min(kQuadChunk, count - first);
    if (spins) {
      turned ? writeChunk<true, true>(p, first, n, world, opacity, out)
             : writeChunk<true, false>(p, first, n, world, opacity, out);
    } else {
      turned ? writeChunk<false, true>(p, first, n, world, opacity, out)
             : writeChunk<false, false>(p, first, n, world, opacity, out);
    }
  }
}

}  // namespace eng
