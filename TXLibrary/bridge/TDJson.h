#pragma once
// Turns a JSON array of objects into the engine's array of string dictionaries.
#include <cstddef>
#include <string>
#include <string_view>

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
  // It reads no more than kMaxListElements elements of the list (the objects before are kept,
  // the rest is not read) and refuses a text nested deeper than kMaxDepth; one log line each.
  static eng::Array* parserFromString_toObjects(const char* text, eng::Array* keys);

  // What the platform log keeps of a line.
  static constexpr std::size_t kLoggedTextBytes = 4000;
  // A friend record or a more-games item is two levels deep (the list, the object); this leaves
  // room for any member a platform nests inside one.
  static constexpr std::size_t kMaxDepth = 32;
  // The race bar and the friends panel are measured with 10 000 friends; a studio lists a few
  // dozen games.
  static constexpr std::size_t kMaxListElements = 10000;

  // The text as a log line shows it: its first kLoggedTextBytes, and its length when longer.
  static std::string loggedText(std::string_view text);
};
