#include "engine/base/Object.h"

#include <vector>

namespace eng {
namespace {
std::size_t g_live = 0;
std::vector<Object*>& pool() {
  static std::vector<Object*> objects;
  return objects;
}
}  // namespace

Object::Object() {
  ++g_live;
}
Object::~Object() {
  --g_live;
}

Object* Object::autorelease() {
  AutoreleasePool::add(this);
  return this;
}

std::size_t Object::liveCount() {
  return g_live;
}

void AutoreleasePool::add(Object* object) {
  pool().push_back(object);
}

void AutoreleasePool::drain() {
  // Releasing may autorelease further objects (destructors building nothing is the norm, but be safe).
  while (!pool().empty()) {
    std::vector<Object*> batch;
    // Swapping empties the pool before any release, so objects queued by a destructor land in a
    // fresh vector instead of invalidating the loop below.
    batch.swap(pool());
    for (Object* object : batch) object->release();
  }
}

std::size_t AutoreleasePool::pendingCount() {
  return pool().size();
}

}  // namespace eng
