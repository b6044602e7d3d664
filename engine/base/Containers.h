#pragma once
// The engine's object containers: an array, a string-keyed dictionary that keeps the order of
// first insertion, and a string object.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace eng {

class Array : public Object {
 public:
  static Array* create();  // autoreleased

  std::size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  Object* at(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
  Object* last() const { return items_.empty() ? nullptr : items_.back().get(); }
  template <class T>
  T* atAs(std::size_t index) const {
    return dynamic_cast<T*>(at(index));
  }
  void add(Object* object) { items_.emplace_back(object); }
  void insert(std::size_t index, Object* object);
  void removeAt(std::size_t index);
  bool remove(Object* object);  // first occurrence
  // Removes every object the predicate holds for, in one pass; the rest keep their order.
  template <class Predicate>
  void removeIf(Predicate predicate) {
    std::erase_if(items_,
                  [&](const Ref<Object>& r) { return predicate(static_cast<const Object*>(r.get())); });
  }
  bool contains(const Object* object) const;
  void clear() { items_.clear(); }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Ref<Object>> items_;
};

class Dictionary : public Object {
 public:
  static Dictionary* create();  // autoreleased

  // Replaces an existing value in place, otherwise appends.
  void set(const std::string& key, Object* value);
  Object* get(const std::string& key) const;
  template <class T>
  T* getAs(const std::string& key) const {
    return dynamic_cast<T*>(get(key));
  }
  bool has(const std::string& key) const { return get(key) != nullptr; }
  bool remove(const std::string& key);
  std::size_t count() const { return entries_.size(); }
  std::vector<std::string> keys() const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<std::string, Ref<Object>>> entries_;
};

// The engine's string object, with C-library style numeric conversions.
class String : public Object {
 public:
  explicit String(std::string value = {}) : value_(std::move(value)) {}
  static String* create(std::string value);  // autoreleased

  const std::string& str() const { return value_; }
  const char* c_str() const { return value_.c_str(); }
  void set(std::string value) { value_ = std::move(value); }
  int intValue() const;        // atoi
  float floatValue() const;    // strtod narrowed
  double doubleValue() const;  // strtod

 private:
  std::string value_;
};

}  // namespace eng
