#include "TXLibrary/bridge/TDJson.h"

// The only translation unit that includes the JSON library (it is heavy to compile).
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "TXLibrary/layers/TUString.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/graphics/Utf8.h"
#include "engine/platform/Log.h"

namespace {

using Json = nlohmann::json;

// The reader takes the text one character per byte (TUString's wide text, which it reads as
// UTF-32), so UTF-8 inside JSON strings arrives as one character per byte and goes back unchanged.
std::u32string charactersOf(const std::string& bytes) {
  const std::wstring wide = TUString::stringToWString(bytes);
  return {wide.begin(), wide.end()};
}

// A string as read, back in bytes: one byte per character. A string holding a character above
// 255 (only a \u escape can make one) has no byte form; it keeps its UTF-8, so its text shows.
std::string bytesOf(const std::string& utf8) {
  const std::u32string characters = eng::decodeUtf8(utf8);
  if (std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c > 0xFF; })) return utf8;
  return TUString::wStringToString({characters.begin(), characters.end()});
}

struct Key {
  std::string bytes;           // as the caller gave it: the dictionary key
  std::u32string characters;   // as the reader's member names read
};

std::vector<Key> keyList(const eng::Array* keys) {
  std::vector<Key> list;
  if (!keys) return list;
  for (const auto& item : *keys) {
    if (const auto* key = dynamic_cast<const TXString*>(item.get())) {
      list.push_back({key->text, charactersOf(key->text)});
    } else {
      eng::logMessage(eng::LogPriority::Warn, "TDJson", "a key that is not a string is ignored");
    }
  }
  return list;
}

// The text of each key's member, in the key list's order: empty for a missing member or one
// that is not a string. Each member name is read once.
std::vector<std::string> memberTexts(const Json& object, const std::vector<Key>& keys) {
  std::vector<std::string> texts(keys.size());
  for (const auto& member : object.items()) {
    if (!member.value().is_string()) continue;
    const std::u32string name = eng::decodeUtf8(member.key());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].characters == name) texts[i] = bytesOf(member.value().get_ref<const std::string&>());
    }
  }
  return texts;
}

eng::Dictionary* newDictionary(const Json& object, const std::vector<Key>& keys) {
  auto* dictionary = new eng::Dictionary;
  const std::vector<std::string> values = memberTexts(object, keys);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    eng::logf("[TDJson] - parser - key : %s, object : %s", keys[i].bytes.c_str(), values[i].c_str());
    dictionary->set(keys[i].bytes, eng::Ref<TXString>::adopt(new TXString(values[i])).get());
  }
  return dictionary;
}

eng::Array* newDictionaryArray(const Json& array, const std::vector<Key>& keys) {
  auto* result = new eng::Array;
  for (const Json& element : array) {
    if (!element.is_object()) continue;
    result->add(eng::Ref<eng::Dictionary>::adopt(newDictionary(element, keys)).get());
  }
  return result;
}

}  // namespace

eng::Array* TDJson::parserFromString_toObjects(const char* text, eng::Array* keys) {
  return parserFromString_toObjects(text, keys, std::numeric_limits<std::size_t>::max());
}

eng::Array* TDJson::parserFromString_toObjects(const char* text, eng::Array* keys, std::size_t maxObjects) {
  const std::string bytes = text ? text : "";
  // The array's elements are at depth 1: objects past the first maxObjects, and whatever is no
  // object, are dropped as soon as they are read.
  std::size_t objects = 0;
  std::size_t dropped = 0;
  const Json::parser_callback_t keepFirstObjects = [&](int depth, Json::parse_event_t event, Json&) {
    if (depth != 1) return true;
    if (event == Json::parse_event_t::object_end) {
      if (objects < maxObjects) return ++objects, true;
      return ++dropped, false;
    }
    return event != Json::parse_event_t::value && event != Json::parse_event_t::array_end;
  };
  // No exceptions: a text that is not JSON (or has anything but blanks after the value) gives a
  // discarded value. The reader keeps its nesting on the heap, so deep input cannot exhaust the stack.
  const Json value = Json::parse(TUString::stringToWString(bytes), keepFirstObjects, false);
  if (bytes.size() > kLoggedTextBytes) {
    eng::logf("[TDJson] - start - %s... (%zu bytes)", bytes.substr(0, kLoggedTextBytes).c_str(), bytes.size());
  } else {
    eng::logf("[TDJson] - start - %s", bytes.c_str());
  }
  eng::Array* result = value.is_array() ? newDictionaryArray(value, keyList(keys)) : nullptr;
  if (result && dropped > 0) {
    eng::logf("[TDJson] - kept the first %zu objects of %zu", objects, objects + dropped);
  }
  eng::logf("[TDJson] - end -");
  return result;
}
