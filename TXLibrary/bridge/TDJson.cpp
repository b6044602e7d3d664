#include "TXLibrary/bridge/TDJson.h"

// The only translation unit that includes the JSON library (it is heavy to compile).
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "TXLibrary/layers/TUString.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/graphics/Utf8.h"
#include "engine/platform/Log.h"

namespace {

using Json = nlohmann::json;

// The text as the reader takes it: one character per byte (read as UTF-32), so UTF-8 inside JSON
// strings arrives as one character per byte and goes back unchanged. Read in place, not copied.
struct ByteCharacters {
  using iterator_category = std::forward_iterator_tag;
  using value_type = char32_t;
  using difference_type = std::ptrdiff_t;
  using pointer = const char32_t*;
  using reference = char32_t;

  const unsigned char* at = nullptr;
  char32_t operator*() const { return *at; }
  ByteCharacters& operator++() {
    ++at;
    return *this;
  }
  ByteCharacters operator++(int) {
    ByteCharacters before = *this;
    ++at;
    return before;
  }
  bool operator==(const ByteCharacters&) const = default;
};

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
  std::string bytes;          // as the caller gave it: the dictionary key
  std::u32string characters;  // as the reader's member names read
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

// Reads the list as it is parsed, keeping of each object of the top array only the texts of the
// keys' members: nothing else of the text is ever built. Stops the parse past the bounds.
class ListReader final : public nlohmann::json_sax<Json> {
 public:
  explicit ListReader(const std::vector<Key>& keys) : keys_(keys) {}

  enum class Outcome { List, NotAList, TooDeep, TooLong };
  Outcome outcome() const { return outcome_; }
  // The kept objects' member texts, in the keys' order.
  const std::vector<std::vector<std::string>>& objects() const { return objects_; }

  bool null() override { return value({}); }
  bool boolean(bool) override { return value({}); }
  bool number_integer(number_integer_t) override { return value({}); }
  bool number_unsigned(number_unsigned_t) override { return value({}); }
  bool number_float(number_float_t, const string_t&) override { return value({}); }
  bool string(string_t& text) override { return value(&text); }
  bool binary(binary_t&) override { return value({}); }
  bool key(string_t& name) override {
    if (depth_ == 2) memberName_ = eng::decodeUtf8(name);
    return true;
  }
  bool start_object(std::size_t) override { return open(true); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    outcome_ = Outcome::NotAList;
    return false;
  }

 private:
  // A member's value ends a record's member: its text when it is a string, else empty (the last
  // member of a name counts). A value at the top is no list; one in the list is an element.
  bool value(const string_t* text) {
    if (depth_ == 0) return notAList();
    if (depth_ == 1) return element();
    if (depth_ == 2 && inRecord_) setMember(text ? bytesOf(*text) : std::string());
    return true;
  }
  bool open(bool isObject) {
    if (depth_ == 0 && isObject) return notAList();
    if (depth_ == 1 && !element()) return false;
    if (depth_ == 2 && inRecord_) setMember({});
    if (++depth_ > TDJson::kMaxDepth) {
      outcome_ = Outcome::TooDeep;
      return false;
    }
    if (depth_ == 2 && isObject) {
      inRecord_ = true;
      objects_.emplace_back(keys_.size());
    }
    return true;
  }
  bool close() {
    if (depth_ == 2) inRecord_ = false;
    --depth_;
    return true;
  }
  bool element() {
    if (++elements_ <= TDJson::kMaxListElements) return true;
    outcome_ = Outcome::TooLong;
    return false;
  }
  bool notAList() {
    outcome_ = Outcome::NotAList;
    return false;
  }
  void setMember(const std::string& text) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      if (keys_[i].characters == memberName_) objects_.back()[i] = text;
    }
  }

  const std::vector<Key>& keys_;
  Outcome outcome_ = Outcome::List;
  std::size_t depth_ = 0;     // 1: inside the top array; 2: inside one of its elements
  std::size_t elements_ = 0;  // of the top array
  bool inRecord_ = false;     // inside an object of the list, not an array
  std::u32string memberName_;
  std::vector<std::vector<std::string>> objects_;
};

eng::Dictionary* newDictionary(const std::vector<std::string>& values, const std::vector<Key>& keys) {
  auto* dictionary = new eng::Dictionary;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    eng::logf("[TDJson] - parser - key : %s, object : %s", keys[i].bytes.c_str(), values[i].c_str());
    dictionary->set(keys[i].bytes, eng::Ref<TXString>::adopt(new TXString(values[i])).get());
  }
  return dictionary;
}

eng::Array* newDictionaryArray(const ListReader& list, const std::vector<Key>& keys) {
  auto* result = new eng::Array;
  for (const std::vector<std::string>& object : list.objects()) {
    result->add(eng::Ref<eng::Dictionary>::adopt(newDictionary(object, keys)).get());
  }
  return result;
}

}  // namespace

std::string TDJson::loggedText(std::string_view text) {
  if (text.size() <= kLoggedTextBytes) return std::string(text);
  return std::string(text.substr(0, kLoggedTextBytes)) + "... (" + std::to_string(text.size()) + " bytes)";
}

eng::Array* TDJson::parserFromString_toObjects(const char* text, eng::Array* keys) {
  const std::string_view bytes = text ? text : "";
  const std::vector<Key> keyNames = keyList(keys);
  ListReader list(keyNames);
  const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
  // No exceptions: a text that is not JSON (or has anything but blanks after the value) ends the
  // read. The reader keeps no value, and its nesting only to kMaxDepth.
  Json::sax_parse(ByteCharacters{first}, ByteCharacters{first + bytes.size()}, &list);
  eng::logf("[TDJson] - start - %s", loggedText(bytes).c_str());
  eng::Array* result = nullptr;
  switch (list.outcome()) {
    case ListReader::Outcome::NotAList:
      break;
    case ListReader::Outcome::TooDeep:
      eng::logf("[TDJson] - refused: nested deeper than %zu", kMaxDepth);
      break;
    case ListReader::Outcome::TooLong:
      eng::logf("[TDJson] - the list holds more than %zu elements; the rest is not read", kMaxListElements);
      result = newDictionaryArray(list, keyNames);
      break;
    case ListReader::Outcome::List:
      result = newDictionaryArray(list, keyNames);
      break;
  }
  eng::logf("[TDJson] - end -");
  return result;
}
