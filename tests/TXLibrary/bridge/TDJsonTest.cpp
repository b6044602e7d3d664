/*
 * Feeds JSON texts to TDJson::parserFromString_toObjects and checks the list of dictionaries it
 * gives, the bytes of the values, the log lines and who owns the result. Each test goes through
 * convert(), which builds the key array, runs the parser and takes over the returned list.
 * valueAt() then reads single values and copes with a missing list, so a failed conversion shows
 * as a failed comparison and not as a crash. Tests that look at the log must create their
 * LogCapture before they convert.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TDJson.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/base/Ref.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

// The temporary Ref gives up its reference at the end of each add() statement, so from then on the
// array's own hold is what keeps the key alive.
eng::Ref<eng::Array> keyArray(std::initializer_list<const char*> names) {
  auto keys = eng::Ref<eng::Array>::adopt(new eng::Array);
  for (const char* name : names) keys->add(eng::Ref<TXString>::adopt(new TXString(name)).get());
  return keys;
}

// The key array is a temporary that lives until the parser has returned, so the list must not
// depend on it afterwards. adopt() takes over the reference the parser hands out instead of adding
// one.
eng::Ref<eng::Array> convert(const char* text, std::initializer_list<const char*> keys) {
  return eng::Ref<eng::Array>::adopt(TDJson::parserFromString_toObjects(text, keyArray(keys).get()));
}

// The value of key in the index-th dictionary; none when either is missing.
std::optional<std::string> valueAt(const eng::Array* list, std::size_t index, const std::string& key) {
  const auto* dictionary = list ? list->atAs<eng::Dictionary>(index) : nullptr;
  const auto* value = dictionary ? dictionary->getAs<TXString>(key) : nullptr;
  // None and "" are different answers: a requested key whose member is absent or no string gives
  // "", while none means that there is no such dictionary or no TXString under the key.
  if (!value) return std::nullopt;
  return value->text;
}

TEST(TDJson, GivesAListOnlyForAnArrayAndSkipsElementsThatAreNotObjects) {
  struct Case {
    const char* text;
    std::optional<std::size_t> dictionaries;  // none: no list
  };
  // Elements are judged at the top level only: in the fourth case the inner [{}] is dropped as a
  // whole, its object is not lifted out, and just the last {} counts. Blanks around the array are
  // accepted, but anything else after its end costs the whole list, as "[] x" and "[][]" show.
  const std::vector<Case> cases = {
      {"[]", 0},
      {" [ ] \n\t", 0},
      {"[{}, 5, {}]", 2},
      {"[[{}], \"x\", null, {}]", 1},
      {"{}", std::nullopt},
      {"", std::nullopt},
      {nullptr, std::nullopt},
      {"[] x", std::nullopt},
      {"[][]", std::nullopt},
      {"[{}", std::nullopt},
      {"null", std::nullopt},
      {"\"[]\"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "nullptr");
    const auto list = convert(c.text, {"id"});
    // Past this check a list implies an expected count, so reading *c.dictionaries below is valid.
    ASSERT_EQ(list.get() != nullptr, c.dictionaries.has_value());
    if (list) {
      EXPECT_EQ(list->count(), *c.dictionaries);
    }
  }
}

TEST(TDJson, EveryKeyIsPresentInOrderAndOnlyStringMembersGiveText) {
  // The first record has name before id and a member nobody asked for. The dictionary must follow
  // the order of the key array and leave "other" out. The number 7 and the null both give an empty
  // text, not a missing key.
  const auto list =
      convert(R"([{"other":"x","name":"Ann","id":7}, {"id":"42","name":null}])", {"id", "name"});
  ASSERT_TRUE(list);
  ASSERT_EQ(list->count(), 2u);
  const auto* first = list->atAs<eng::Dictionary>(0);
  EXPECT_EQ(first->keys(), (std::vector<std::string>{"id", "name"}));
  EXPECT_EQ(valueAt(list.get(), 0, "id"), "");
  EXPECT_EQ(valueAt(list.get(), 0, "name"), "Ann");
  EXPECT_EQ(valueAt(list.get(), 1, "id"), "42");
  EXPECT_EQ(valueAt(list.get(), 1, "name"), "");
}

TEST(TDJson, StringsPassThroughByteForByte) {
  struct Case {
    const char* json;   // the value as written in the JSON text
    std::string bytes;  // what the dictionary holds
  };
  const std::vector<Case> cases = {
      {"caf\xc3\xa9 \xe4\xb8\xad", "caf\xc3\xa9 \xe4\xb8\xad"},  // UTF-8 stays UTF-8
      {"\xff\xfe", "\xff\xfe"},                                  // bytes that are no UTF-8 too
      {"\x7f\x80\xc2\xbf\xc0", "\x7f\x80\xc2\xbf\xc0"},          // around the two-byte forms
      {"\\u00e9", "\xe9"},                                       // up to 255: the byte itself
      {"\\u4e2d", "\xe4\xb8\xad"},                               // above: the string's UTF-8
      {"\\ud83d\\ude00", "\xf0\x9f\x98\x80"},
      {"\\u00e9\\u4e2d", "\xc3\xa9\xe4\xb8\xad"},           // all of it, escapes up to 255 too
      {"\xc3\xa9\\u4e2d", "\xc3\x83\xc2\xa9\xe4\xb8\xad"},  // and each raw byte as a character
      {"a\\u0000b", std::string("a\0b", 3)},
      {"tab\\t \\\"q\\\" \\\\", "tab\t \"q\" \\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string text = std::string("[{\"name\":\"") + c.json + "\"}]";
    const auto list = convert(text.c_str(), {"name"});
    EXPECT_EQ(valueAt(list.get(), 0, "name"), c.bytes);
  }
}

TEST(TDJson, KeysWithBytesAbove127FindTheirMembers) {
  // The hex escape \xaf ends at the v, which is no hex digit. Key and text hold the same raw
  // bytes, and the member is found by them.
  const auto list = convert("[{\"na\xc3\xafve\":\"yes\"}]", {"na\xc3\xafve"});
  EXPECT_EQ(valueAt(list.get(), 0, "na\xc3\xafve"), "yes");
}

TEST(TDJson, LongValuesArriveWhole) {
  const std::string value(300, 'v');
  const std::string text = "[{\"title\":\"" + value + "\"}]";
  const auto list = convert(text.c_str(), {"title"});
  // Comparing the whole string catches a value cut at any length below 300.
  EXPECT_EQ(valueAt(list.get(), 0, "title"), value);
}

TEST(TDJson, LogsTheTextEveryValueAndTheEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // The lines are compared as a full list, so an extra or missing one fails. Each record logs one
  // line for the key; the number 2 logs an empty object. A text that is no JSON still gets its
  // start and end lines.
  const std::vector<Case> cases = {
      {R"([{"id":"1"},{"id":2}])",
       {R"([TDJson] - start - [{"id":"1"},{"id":2}])", "[TDJson] - parser - key : id, object : 1",
        "[TDJson] - parser - key : id, object : ", "[TDJson] - end -"}},
      {"not json", {"[TDJson] - start - not json", "[TDJson] - end -"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A capture for each case keeps the lines of the one before out of the comparison.
    LogCapture log;
    convert(c.text, {"id"});
    std::vector<std::string> messages;
    for (const auto& line : log.lines()) messages.push_back(line.message);
    EXPECT_EQ(messages, c.lines);
  }
}

TEST(TDJson, TheStartLineShowsAsMuchOfTheTextAsThePlatformLogKeeps) {
  // The text is a valid empty array padded with blanks to twice the limit plus 2 bytes. The line
  // must show the first kLoggedTextBytes bytes, the opening bracket among them, and then the size
  // of the whole text, not of the part shown.
  std::string text(TDJson::kLoggedTextBytes * 2 + 2, ' ');
  text.front() = '[';
  text.back() = ']';
  LogCapture log;
  convert(text.c_str(), {"id"});
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().front().message, "[TDJson] - start - " + text.substr(0, TDJson::kLoggedTextBytes) +
                                             "... (" + std::to_string(text.size()) + " bytes)");
}

TEST(TDJson, TheResultBelongsToTheCaller) {
  // An unchanged pending count shows that the list was not also left to the autorelease pool,
  // which would release it a second time after the Ref did. The counts of 1 mean that the Ref
  // alone holds the list and the list alone holds its dictionary.
  const std::size_t pending = eng::AutoreleasePool::pendingCount();
  const auto list = convert(R"([{"id":"1"}])", {"id"});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->retainCount(), 1u);
  EXPECT_EQ(list->at(0)->retainCount(), 1u);
  EXPECT_EQ(eng::AutoreleasePool::pendingCount(), pending);
}

// Deep nesting or a long list costs the reader only what comes before its bound: a text nested
// deeper is refused, a list is read to its bound and the rest is not read; one log line each.
TEST(TDJson, TheListIsReadOnlyWithinItsBoundsOfDepthAndLength) {
  // The list and the record are the first two levels, so depth 3 gives [{"id":"1","name":[]}].
  // depth must be at least 2, as the unsigned subtraction would wrap below that.
  const auto nested = [](std::size_t depth) {  // a record whose name holds depth - 2 arrays
    return "[{\"id\":\"1\",\"name\":" + std::string(depth - 2, '[') + std::string(depth - 2, ']') + "}]";
  };
  // The caller supplies the end: records(2, "]") is [{"id":"0"},{"id":"1"}], while another ending
  // leaves the text broken after the last record.
  const auto records = [](std::size_t count, const std::string& after) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i)
      text += (i ? ",{\"id\":\"" : "{\"id\":\"") + std::to_string(i) + "\"}";
    return text + after;
  };
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::size_t> kept;  // none: no list
    std::string note;                 // the one log line about the bound, if any
  };
  const std::string tooDeep = "[TDJson] - refused: nested deeper than 32";
  const std::string tooLong = "[TDJson] - the list holds more than 10000 elements; the rest is not read";
  // 101 brackets open and 100 close, which leads back into the outer list before the record
  // follows. The record itself is shallow, yet the depth beside it makes the whole text refused.
  std::string deepBeside(101, '[');  // the list and 100 levels beside its record
  deepBeside.append(100, ']').append(",{\"id\":\"2\"}]");
  // The two bounds act differently: too deep gives no list, too long gives the first
  // kMaxListElements records. Junk after the length bound is therefore never noticed, while the
  // same junk after 100 records makes the text invalid and logs no note about a bound.
  const Case cases[] = {
      {"as deep as it reads", nested(TDJson::kMaxDepth), 1, ""},
      {"a level deeper", nested(TDJson::kMaxDepth + 1), std::nullopt, tooDeep},
      {"200 000 levels, closed", std::string(200000, '[') + std::string(200000, ']'), std::nullopt, tooDeep},
      {"30 MB of '['", std::string(30'000'000, '['), std::nullopt, tooDeep},
      {"deep beside the records", deepBeside, std::nullopt, tooDeep},
      {"as long as it reads", records(TDJson::kMaxListElements, "]"), TDJson::kMaxListElements, ""},
      {"an element longer", records(TDJson::kMaxListElements + 1, "]"), TDJson::kMaxListElements, tooLong},
      {"two million elements", records(2'000'000, "]"), TDJson::kMaxListElements, tooLong},
      {"longer, and no JSON after the bound", records(TDJson::kMaxListElements + 1, ",}junk"),
       TDJson::kMaxListElements, tooLong},
      {"no JSON before the bound", records(100, ",}junk"), std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const auto list = convert(c.text.c_str(), {"id", "name"});
    ASSERT_EQ(list.get() != nullptr, c.kept.has_value());
    if (list) {
      EXPECT_EQ(list->count(), *c.kept);
      // The name is an array in the nested texts and absent from the generated records, so both
      // must give the empty text.
      EXPECT_EQ(valueAt(list.get(), 0, "name"), "");
    }
    // The sum covers both notes, so a case fails if the wrong one appears beside the right one or
    // if either is repeated.
    EXPECT_EQ(log.count("nested deeper") + log.count("elements; the rest"), c.note.empty() ? 0u : 1u);
    if (!c.note.empty()) {
      // The dump is cut because a list at its bound logs a line for each of two keys in 10000
      // records.
      EXPECT_TRUE(log.contains(c.note)) << log.dump().substr(0, 2000);
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
