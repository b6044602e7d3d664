#pragma once
// Turns a JSON array of objects into the engine's array of string dictionaries.
#include <cstddef>

#include "engine/base/Containers.h"

class TDJson {
 public:
  // text: NUL-terminated JSON bytes; keys: an array of TXString naming the members to keep.
  // Returns a new array (owned by the caller, not autoreleased) with one dictionary per object
  // element, mapping every key, in order, to a TXString: the member's string content, or empty
  // when the member is missing or not a string. Elements that are not objects are skipped.
  // Strings keep their bytes (each byte is one character to the reader); a string with a \u
  // escape above 255, which has no byte form, keeps its UTF-8 whole.
  // Returns nullptr when the text is not JSON or its value is not an array. The log shows the
  // text's first kLoggedTextBytes (what the platform log keeps of a line) and every value.
  static eng::Array* parserFromString_toObjects(const char* text, eng::Array* keys);
  // The same, keeping only the first maxObjects objects: the others are checked as JSON and
  // dropped as they are read, so a huge list costs parsing time but no dictionaries or log lines.
  static eng::Array* parserFromString_toObjects(const char* text, eng::Array* keys, std::size_t maxObjects);

  static constexpr std::size_t kLoggedTextBytes = 4000;
};
