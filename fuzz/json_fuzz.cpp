// Feeds arbitrary bytes to the JSON-to-dictionaries converter and checks the shape of any list
// it returns: dictionaries only, each holding every key as a string.
#include <cstddef>
#include <cstdint>
#include <string>

#include "TXLibrary/bridge/TDJson.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/base/Ref.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kKeys[] = {"id", "name", "na\xc3\xafve"};

eng::Array* keyList() {
  static eng::Array* const keys = [] {
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    auto* list = new eng::Array;
    for (const char* key : kKeys) list->add(eng::Ref<TXString>::adopt(new TXString(key)).get());
    return list;
  }();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto list = eng::Ref<eng::Array>::adopt(TDJson::parserFromString_toObjects(text.c_str(), keyList()));
  if (!list) return 0;
  if (list->retainCount() != 1) __builtin_trap();
  for (const auto& item : *list) {
    const auto* dictionary = dynamic_cast<const eng::Dictionary*>(item.get());
    if (!dictionary || dictionary->count() != std::size(kKeys)) __builtin_trap();
    for (const char* key : kKeys) {
      if (!dictionary->getAs<TXString>(key)) __builtin_trap();
    }
  }
  return 0;
}
