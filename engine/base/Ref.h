#pragma once
// RAII handle owning one reference of an engine object.
#include <utility>

namespace eng {

template <class T>
class Ref {
 public:
  Ref() = default;
  // Shares ownership: the object is retained.
  Ref(T* object) : ptr_(object) {  // NOLINT(google-explicit-constructor)
    if (ptr_) ptr_->retain();
  }
  Ref(const Ref& other) : Ref(other.ptr_) {}
  Ref(Ref&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)
  ~Ref() { reset(); }

  // Takes over the creating reference of a freshly allocated object without retaining it.
  static Ref adopt(T* object) {
    Ref ref;
    ref.ptr_ = object;
    return ref;
  }

  Ref& operator=(const Ref& other) {
    Ref copy(other);
    swap(copy);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    Ref moved(std::move(other));
    swap(moved);
    return *this;
  }
  Ref& operator=(T* object) {
    Ref copy(object);
    swap(copy);
    return *this;
  }

  void reset() {
    if (T* old = std::exchange(ptr_, nullptr)) old->release();
  }
  void swap(Ref& other) noexcept { std::swap(ptr_, other.ptr_); }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
  bool operator==(const T* other) const { return ptr_ == other; }

 private:
  T* ptr_ = nullptr;
};

}  // namespace eng
