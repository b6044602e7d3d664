#pragma once
// Reference-counted base object of the engine, with an autorelease pool drained once per frame.
#include <cassert>
#include <cstddef>

namespace eng {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Inline: every step of every action and timer keeps its object alive through a retain.
  void retain() {
    assert(refs_ > 0);
    ++refs_;
  }
  // Drops one reference; the object is destroyed when none is left.
  void release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
  }
  // Hands the creating reference to the current autorelease pool (released at the end of the frame).
  Object* autorelease();
  unsigned retainCount() const { return refs_; }

  // Number of engine objects alive in the process (for soak and leak checks).
  static std::size_t liveCount();

 private:
  unsigned refs_ = 1;
};

// Objects handed over by autorelease(); the director drains it after every frame.
class AutoreleasePool {
 public:
  static void add(Object* object);
  static void drain();
  static std::size_t pendingCount();
};

// Call-back of the scheduler: the argument is the step in seconds of scheduler time.
using Selector = void (Object::*)(float);
// Call-back of menu items and similar senders.
using MenuHandler = void (Object::*)(Object* sender);

template <class T>
Selector selector(void (T::*fn)(float)) {
  return static_cast<Selector>(fn);
}
template <class T>
MenuHandler menuHandler(void (T::*fn)(Object*)) {
  return static_cast<MenuHandler>(fn);
}

// Ends a factory: an initialised object is autoreleased and returned, a failed one destroyed.
template <class T>
T* finishCreate(T* object, bool initialised) {
  if (!initialised) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace eng
