#include "engine/graphics/ParticleArrays.h"

#include <algorithm>

namespace eng {

void ParticleArrays::reserve(std::size_t capacity, std::size_t live) {
  // Whole groups also keep every array on a 32-byte boundary for the vector loops.
  capacity = wholeGroups(capacity);
  if (capacity <= capacity_) return;
  std::vector<float> grown(kFieldCount * capacity);
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    const float* from = data_.data() + f * capacity_;
    std::copy(from, from + live, grown.data() + f * capacity);
  }
  data_.swap(grown);
  capacity_ = capacity;
}

void ParticleArrays::move(std::size_t from, std::size_t to) {
  float* base = data_.data();
  for (std::size_t f = 0; f < kFieldCount; ++f, base += capacity_) base[to] = base[from];
}

}  // namespace eng
