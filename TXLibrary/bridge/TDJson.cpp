#include "TXLibrary/bridge/TDJson.h"

// The only translation unit that includes the JSON library (it is heavy to compile).
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "TXLibrary/bridge/JsonBytes.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/platform/Log.h"

namespace {

using Json = nlohmann::json;

struct Key {
  std::string bytes;     // as the caller gave it: the dictionary key
  std::string widened;   // as the reader sees member names
};

std::vector<Key> keyList(const eng::Array* keys) {
  std::vector<Key> list;
  if (!keys) return list;
  for (const auto& item : *keys) {
    if (const auto* key = dynamic_cast<const TXString*>(item.get())) {
      list.push_back({key->text, widenBytesToUtf8(key->text)});
    } else {
      eng::logMessage(eng::LogPriority::Warn, "TDJson", "a key that is not a string is ignored");
    }
  }
  return list;
}

std::string memberText(const Json& object, const std::string& name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_string()) return {};
  return narrowUtf8ToBytes(member->get_ref<const std::string&>());
}

eng::Dictionary* newDictionary(const Json& object, const std::vector<Key>& keys) {
  auto* dictionary = new eng::Dictionary;
  for (const Key& key : keys) {
    const std::string value = memberText(object, key.widened);
    eng::logf("[TDJson] - parser - key : %s, object : %s", key.bytes.c_str(), value.c_str());
    dictionary->set(key.bytes, eng::Ref<TXString>::adopt(new TXString(value)).get());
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
  const std::string bytes = text ? text : "";
  // No exceptions: a text that is not JSON (or has anything but blanks after the value) gives a
  // discarded value. The reader keeps its nesting on the heap, so deep input cannot exhaust the stack.
  const Json value = Json::parse(widenBytesToUtf8(bytes), nullptr, false);
  eng::logf("[TDJson] - start - %s", bytes.c_str());
  eng::Array* result = value.is_array() ? newDictionaryArray(value, keyList(keys)) : nullptr;
  eng::logf("[TDJson] - end -");
  return result;
}
