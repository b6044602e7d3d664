#pragma once
// Colours with straight (non-premultiplied) alpha, each channel 0..1.
#include <algorithm>
#include <cstdint>

namespace assetgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with an opacity.
constexpr Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr Rgba withAlpha(Rgba c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}

// t = 0 gives a, t = 1 gives b.
constexpr Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Towards white (amount > 0) or black (amount < 0), keeping the opacity.
inline Rgba shade(Rgba c, float amount) {
  const Rgba target = amount > 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
  return mix(c, target, std::clamp(amount < 0 ? -amount : amount, 0.0f, 1.0f));
}

}  // namespace assetgen
