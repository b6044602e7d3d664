/*
 * Implements the containers' lookups and edits that are not inline. Elements sit in Ref handles,
 * so storing an object retains it and erasing or replacing it releases it, which may destroy it.
 * Searches run from the front and compare array elements by address, dictionary keys by text. The
 * factories hand the creating reference to the autorelease pool, so a caller that keeps the result
 * must retain it.
 */
#include "engine/base/Containers.h"

#include <algorithm>
#include <cstdlib>

namespace eng {

Array* Array::create() {
  return static_cast<Array*>((new Array())->autorelease());
}

void Array::insert(std::size_t index, Object* object) {
  // An index past the end appends: 9 in an array of 3 becomes 3.
  index = std::min(index, items_.size());
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), Ref<Object>(object));
}

void Array::removeAt(std::size_t index) {
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Array::remove(Object* object) {
  auto it =
      std::find_if(items_.begin(), items_.end(), [&](const Ref<Object>& r) { return r.get() == object; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

bool Array::contains(const Object* object) const {
  return std::any_of(items_.begin(), items_.end(), [&](const Ref<Object>& r) { return r.get() == object; });
}

Dictionary* Dictionary::create() {
  return static_cast<Dictionary*>((new Dictionary())->autorelease());
}

void Dictionary::set(const std::string& key, Object* value) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      // Assigning through Ref retains the new value before releasing the old, so setting the value
      // already held does not destroy it.
      entry.second = value;
      return;
    }
  }
  entries_.emplace_back(key, Ref<Object>(value));
}

Object* Dictionary::get(const std::string& key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return entry.second.get();
  }
  return nullptr;
}

bool Dictionary::remove(const std::string& key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::vector<std::string> Dictionary::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& entry : entries_) out.push_back(entry.first);
  return out;
}

String* String::create(std::string value) {
  return static_cast<String*>((new String(std::move(value)))->autorelease());
}

int String::intValue() const {
  // Reads the leading number and ignores the rest: "12px" gives 12, "abc" gives 0.
  return std::atoi(value_.c_str());
}
float String::floatValue() const {
  return static_cast<float>(std::strtod(value_.c_str(), nullptr));
}
double String::doubleValue() const {
  return std::strtod(value_.c_str(), nullptr);
}

}  // namespace eng
