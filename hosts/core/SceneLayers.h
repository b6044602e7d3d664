#pragma once
// The layer of a kind that a scene holds (the game's scenes hold one main layer each).
#include "engine/scene/Layer.h"

namespace tumbleroo::core {

template <class T>
T* layerOf(eng::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
  }
  return nullptr;
}

}  // namespace tumbleroo::core
