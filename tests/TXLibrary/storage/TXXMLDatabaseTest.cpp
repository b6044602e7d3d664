/*
 * Checks the key and value store kept in one small XML file: its exact text after a write, how
 * values are read back, and what happens with damaged, oversized, missing or unwritable files.
 * Tests put a file in place or let the first sharedUserDefault call create it, go through the
 * store's getters and setters, and then compare the file's bytes. A read follows the file as it is
 * at that moment, so tests may change it from outside between calls. A write that is refused or
 * fails must leave the old bytes untouched, which is why many tests take a copy beforehand.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TXLibrary/storage/TXXMLDatabase.h"
#include "TXLibrary/storage/XmlStoreFile.h"
#include "engine/platform/FileUtils.h"
#include "tests/TXLibrary/storage/XmlStoreTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PublicTestData.h"

namespace tumbleroo::test {
namespace {

// A store just created names no encoding and has an empty root; the first write turns the header
// into the one storeWith gives.
constexpr const char* kEmptyStore = "<?xml version=\"1.0\"?>\n<txdatabaseRoot/>\n";

// The exact text of the file after a write, newline at the end included, as tests compare it byte
// for byte. The elements go in unescaped, so callers pass them as they should stand in the file.
std::string storeWith(const std::string& elements) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<txdatabaseRoot>" + elements + "</txdatabaseRoot>\n";
}

// Parsed strictly: no recovery, nothing fetched.
bool isWellFormed(const std::string& text) {
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  xmlDocPtr document = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr,
                                         nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // Without the recovery option libxml2 returns no document for malformed text, so the null check
  // comes first. The flag belongs to the context and is read before that is freed.
  const bool wellFormed = document && context->wellFormed;
  xmlFreeDoc(document);
  xmlFreeParserCtxt(context);
  return wellFormed;
}

using TXXMLDatabaseTest = XmlStoreTest;

TEST_F(TXXMLDatabaseTest, FirstUseCreatesAnEmptyStore) {
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(TXXMLDatabase::getXMLFilePath(), storePath());
  EXPECT_EQ(storeText(), kEmptyStore);
  // Asking with both defaults and getting each back shows that the key is absent, which one
  // question could not.
  EXPECT_TRUE(store->getBoolForKey("id1", true));
  EXPECT_FALSE(store->getBoolForKey("id1", false));
}

TEST_F(TXXMLDatabaseTest, KeysAreElementsInTheOrderOfFirstWritingAndOccurOnce) {
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  store->setBoolForKey("id101", false);
  store->setBoolForKey("id202", false);
  // Writing a key again changes its element where it stands: id101 stays ahead of id202 and no
  // second element is added.
  store->setBoolForKey("id101", true);
  EXPECT_EQ(storeText(), storeWith("<id101>true</id101><id202>false</id202>"));
}

TEST_F(TXXMLDatabaseTest, ValuesAreStoredAsText) {
  // One setter, the text it should leave in the file, and a reader that passes the getter a
  // default different from the stored value, so falling back on the default cannot pass.
  struct Case {
    std::function<void(TXXMLDatabase*)> set;
    std::string stored;
    std::function<bool(TXXMLDatabase*)> readsBack;
  };
  // Real numbers are written with six decimals; 0.5 and 0.25 are exact in binary, so they can be
  // compared with ==. In text, & and the angle brackets are escaped while quotes stay as they are.
  // An empty string is a stored value and does not give the default.
  const std::vector<Case> cases = {
      {[](auto* s) { s->setBoolForKey("k", true); }, "true",
       [](auto* s) { return s->getBoolForKey("k", false); }},
      {[](auto* s) { s->setBoolForKey("k", false); }, "false",
       [](auto* s) { return !s->getBoolForKey("k", true); }},
      {[](auto* s) { s->setIntegerForKey("k", -42); }, "-42",
       [](auto* s) { return s->getIntegerForKey("k", 0) == -42; }},
      {[](auto* s) { s->setDoubleForKey("k", 0.5); }, "0.500000",
       [](auto* s) { return s->getFloatForKey("k", 0) == 0.5f && s->getDoubleForKey("k", 0) == 0.5; }},
      {[](auto* s) { s->setFloatForKey("k", 0.25f); }, "0.250000",
       [](auto* s) { return s->getFloatForKey("k", 0) == 0.25f; }},
      {[](auto* s) { s->setStringForKey("k", "a&b <c> \"d\""); }, "a&amp;b &lt;c&gt; \"d\"",
       [](auto* s) { return s->getStringForKey("k", "") == "a&b <c> \"d\""; }},
      {[](auto* s) { s->setStringForKey("k", "caf\xc3\xa9"); }, "caf\xc3\xa9",
       [](auto* s) { return s->getStringForKey("k", "") == "caf\xc3\xa9"; }},
      {[](auto* s) { s->setStringForKey("k", ""); }, "",
       [](auto* s) { return s->getStringForKey("k", "default").empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case starts without a file. The sharedUserDefault call after it creates an empty one,
    // so the expected text holds the one key.
    std::filesystem::remove(storePath());
    TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
    c.set(store);
    EXPECT_EQ(storeText(), storeWith("<k>" + c.stored + "</k>"));
    EXPECT_TRUE(c.readsBack(store));
  }
}

TEST_F(TXXMLDatabaseTest, HandWrittenValuesDecodeLikeTheCLibrary) {
  struct Case {
    std::string stored;
    bool boolean;
    int integer;
    double real;
  };
  // Just the exact word "true" is a true boolean. Numbers skip leading spaces and stop at the
  // first character that does not fit: " 12abc" gives 12, and "1e3" is 1 as an integer but 1000 as
  // a double. An integer too large is held at INT_MAX, and text without a number gives 0, not the
  // default.
  const std::vector<Case> cases = {
      {"true", true, 0, 0},    {"TRUE", false, 0, 0},       {" true", false, 0, 0},
      {"abc", false, 0, 0},    {" 12abc", false, 12, 12},   {"-7", false, -7, -7},
      {"1e3", false, 1, 1000}, {"0.500000", false, 0, 0.5}, {"99999999999", false, INT_MAX, 99999999999.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    writeStore(storeWith("<k>" + c.stored + "</k>"));
    TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
    // The default is the opposite of the expected answer, so the result has to come from the
    // stored text.
    EXPECT_EQ(store->getBoolForKey("k", !c.boolean), c.boolean);
    EXPECT_EQ(store->getIntegerForKey("k", -1), c.integer);
    EXPECT_EQ(store->getDoubleForKey("k", -1), c.real);
  }
}

TEST_F(TXXMLDatabaseTest, AbsentKeysGiveTheDefault) {
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  // One key is present, so the defaults below do not merely come from an empty store.
  store->setIntegerForKey("present", 1);
  // A null key is treated like one that is absent: the getter returns the default.
  for (const char* key : {"absent", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(key ? key : "nullptr");
    EXPECT_TRUE(store->getBoolForKey(key, true));
    EXPECT_EQ(store->getIntegerForKey(key, 9), 9);
    EXPECT_EQ(store->getFloatForKey(key, 1.5f), 1.5f);
    EXPECT_EQ(store->getDoubleForKey(key, 2.5), 2.5);
    EXPECT_EQ(store->getStringForKey(key, "d"), "d");
  }
}

TEST_F(TXXMLDatabaseTest, OnlyElementsCountAsKeys) {
  // libxml2 gives text nodes the name "text", so a search by name alone would stop at the loose
  // text ahead of the element.
  writeStore(storeWith("loose text<!--text--><text>element</text>"));
  EXPECT_EQ(TXXMLDatabase::sharedUserDefault()->getStringForKey("text", "none"), "element");
}

TEST_F(TXXMLDatabaseTest, AFileDeletedBetweenCallsIsCreatedAgainEmpty) {
  TXXMLDatabase::sharedUserDefault()->setBoolForKey("id1", true);
  // The missing file is noticed at the next sharedUserDefault call, which puts an empty one in its
  // place; the value written before is gone with the old file.
  std::filesystem::remove(storePath());
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(storeText(), kEmptyStore);
  EXPECT_FALSE(store->getBoolForKey("id1", false));
}

TEST_F(TXXMLDatabaseTest, AFailedWriteLeavesTheOldFileAsItWas) {
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  store->setBoolForKey("id1", true);
  const std::string before = storeText();
  // Set just before the second write, so the first key is safely in the file when the failure
  // comes.
  eng::FileUtils::setWriteFailureForTesting(10);
  store->setBoolForKey("id2", true);
  EXPECT_EQ(storeText(), before);
  // The failed value is not readable either: what the store answers stays in step with the file.
  EXPECT_FALSE(store->getBoolForKey("id2", false));
  EXPECT_TRUE(store->getBoolForKey("id1", false));
}

// libxml2 reads names of up to XML_MAX_NAME_LENGTH bytes; the store reads files of up to
// kMaxStoreBytes.
const std::string longestKey = "i" + std::string(XML_MAX_NAME_LENGTH - 1, 'd');

TEST_F(TXXMLDatabaseTest, TheLongestKeyAndValueItTakesReadBackWhole) {
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  store->setStringForKey(longestKey.c_str(), "true");
  // One byte for now. The long value replaces it, so its length is the room left in the file plus
  // that one byte.
  store->setStringForKey("id1", "v");
  // Stands after id1 in the file, so reading it back later shows that parsing got past the huge
  // value to the end.
  store->setBoolForKey("id2", true);
  // The value that fills the file to the bound exactly.
  const std::string longestValue(txxml::kMaxStoreBytes - storeText().size() + 1, 'v');
  store->setStringForKey("id1", longestValue);
  ASSERT_EQ(storeText().size(), txxml::kMaxStoreBytes);
  // Drops what is in memory, so the values below have to come from the file.
  TXXMLDatabase::purgeForTesting();
  store = TXXMLDatabase::sharedUserDefault();
  EXPECT_TRUE(store->getBoolForKey(longestKey.c_str(), false));
  EXPECT_EQ(store->getStringForKey("id1", "").size(), longestValue.size());
  EXPECT_TRUE(store->getBoolForKey("id2", false));

  // A byte more would make a file the next read refuses: not written.
  const std::string full = storeText();
  LogCapture log;
  // One byte past the bound is refused as a whole; the value is not cut short, and the earlier one
  // stays readable.
  store->setStringForKey("id1", longestValue + "v");
  EXPECT_TRUE(log.contains("would grow past")) << log.dump();
  EXPECT_EQ(storeText(), full);
  EXPECT_EQ(store->getStringForKey("id1", "").size(), longestValue.size());
}

// A start checks every friend: the file is read once per change, and each check still sees what
// the file holds now, whoever changed it.
TEST_F(TXXMLDatabaseTest, EveryReadSeesTheFileAsItIsNowAndTheFileIsReadOncePerChange) {
  writeStore(storeWith("<id1>true</id1><id2>true</id2>"));
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  // The steps run in order and each starts from the file the one before left behind, so they
  // cannot be moved around freely.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool id1, id2, id3;  // as read, a thousand times each
    std::size_t reads;   // of the file, for all of them
  };
  const Step steps[] = {
      {"as stored", [] {}, true, true, false, 1},
      {"a write of the store's own", [&] { store->setBoolForKey("id3", true); }, true, true, true, 1},
      {"another program's rewrite of the same size",
       [&] {
         // The new text is as long as the old, nine characters each, so a look at the file's size
         // alone would miss the change.
         std::string text = storeText();
         writeStore(text.replace(text.find("<id1>true"), 9, "<id1>nope"));
       },
       false, true, true, 1},
      {"the file changed in place, same size, same inode",
       [&] {
         // Opened for update, the file is overwritten in place and keeps its inode as well as its
         // size. The next read must still notice that id2 no longer says true.
         std::FILE* file = std::fopen(storePath().c_str(), "r+");
         ASSERT_NE(file, nullptr);
         const std::size_t at = storeText().find("<id2>true");
         std::fseek(file, static_cast<long>(at), SEEK_SET);
         std::fputs("<id2>nope", file);
         std::fclose(file);
       },
       false, false, true, 1},
      {"the file gone", [&] { std::filesystem::remove(storePath()); }, false, false, false, 3000},
      {"the file back", [&] { writeStore(storeWith("<id3>true</id3>")); }, false, false, true, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The counter is not reset between steps, so the difference is taken. It starts after the
    // change, which leaves reads made by the change itself out. With a file in place one read
    // serves all 3000 lookups; without one each lookup tries again, 1000 rounds of three keys.
    const std::size_t readsBefore = txxml::storeReadsForTesting();
    for (int i = 0; i < 1000; ++i) {
      // ASSERT stops at the first wrong answer instead of reporting up to a thousand of the same
      // kind.
      ASSERT_EQ(store->getBoolForKey("id1", false), step.id1);
      ASSERT_EQ(store->getBoolForKey("id2", false), step.id2);
      ASSERT_EQ(store->getBoolForKey("id3", false), step.id3);
    }
    EXPECT_EQ(txxml::storeReadsForTesting() - readsBefore, step.reads);
  }
}

TEST_F(TXXMLDatabaseTest, KeysThatAreNotXmlNamesAndValuesThatAreNotXmlTextAreRefused) {
  // One byte over the longest name. It is a variable of its own because the case keeps a bare
  // pointer into it, which has to stay valid through the loop.
  const std::string pastLongestKey = "x" + longestKey;
  struct Case {
    const char* key;
    std::string value;
  };
  // A case fails through its key or its value, the other part being acceptable. The text with a
  // zero byte is given its length, as the constructor would otherwise stop at that byte and pass a
  // valid "a".
  const std::vector<Case> cases = {
      {"", "v"},
      {"1abc", "v"},
      {"a b", "v"},
      {"<x>", "v"},
      {"a&b", "v"},
      {"id\xff", "v"},
      {nullptr, "v"},
      {"k", "\x01"},
      {"k", "\xff"},
      {"k", std::string("a\0b", 3)},
      {"k", "\xed\xa0\x80"},  // a UTF-16 surrogate written as UTF-8
      {"id\xb7\xb7", "v"},
      {"k", "\xb7\xb7"},
      {"k", "\xc0\xaf"},
      {"k", "\xe0\x80\xaf"},  // stray, overlong
      {pastLongestKey.c_str(), "v"},
      {"k", std::string(txxml::kMaxStoreBytes + 1, 'v')},  // past what the store reads back
  };
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  // Gives the file some content, so a refused write that emptied or rewrote it would be noticed.
  store->setStringForKey("kept", "1");
  const std::string before = storeText();
  for (const Case& c : cases) {
    // A null key is replaced before the string is built, since std::string cannot be made from
    // one, and the cut to 20 characters keeps the huge value out of the messages.
    SCOPED_TRACE(std::string(c.key ? c.key : "nullptr").substr(0, 20) + " = " + c.value.substr(0, 20));
    LogCapture log;
    store->setStringForKey(c.key, c.value);
    EXPECT_TRUE(log.contains("refused")) << log.dump();
    EXPECT_EQ(storeText(), before);
  }
}

TEST_F(TXXMLDatabaseTest, ADamagedStoreKeepsWhatCanStillBeRead) {
  // Holds a key twice with different values and breaks off inside id3, so the root is never
  // closed.
  writeStore(
      "<?xml version=\"1.0\"?>\n<txdatabaseRoot><id1>true</id1><id2>false</id2><id1>false</id1><id3>tr");
  LogCapture log;
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  EXPECT_TRUE(store->getBoolForKey("id1", false));
  // The write saves what could be read plus the new key as a complete document. Of the two id1
  // elements the first, true, stays and the later one is dropped.
  store->setBoolForKey("id4", true);
  EXPECT_TRUE(log.contains("damaged")) << log.dump();
  const std::string repaired = storeText();
  EXPECT_TRUE(isWellFormed(repaired)) << repaired;
  EXPECT_EQ(repaired.find("<id1>false</id1>"), std::string::npos) << "the later duplicate was never readable";
  EXPECT_TRUE(store->getBoolForKey("id1", false));
  EXPECT_FALSE(store->getBoolForKey("id2", true));
  EXPECT_TRUE(store->getBoolForKey("id4", false));
}

// Damaged documents from libxml2's own error tests, each used as the store's file.
TEST_F(TXXMLDatabaseTest, DamagedDocumentsGiveDefaultsAndTheNextWriteLeavesAWellFormedFile) {
  const std::filesystem::path folder = publicTestData("libxml2-errors");
  TUMBLEROO_NEEDS_PUBLIC_TEST_DATA(folder);
  int documents = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // These two accompany the documents and are not test input themselves.
    if (name == "LICENSE" || name == "README.md") continue;
    SCOPED_TRACE(name);
    ++documents;
    std::string bytes;
    ASSERT_TRUE(eng::FileUtils::readFile(entry.path().string(), bytes));
    writeStore(bytes);
    LogCapture log;
    TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
    ASSERT_NE(store, nullptr);
    // The documents have no id7 of their own, so the default comes back however much of a file
    // could be read.
    EXPECT_EQ(store->getIntegerForKey("id7", -1), -1);
    // The write either leaves a well-formed file with the new key or, for the one document named
    // below, leaves the bytes alone.
    store->setBoolForKey("id7", true);
    const std::string written = storeText();
    // Declaring hundreds of default attributes is past what the store reads: left as it is.
    if (name == "quadratic-defattr.xml") {
      EXPECT_EQ(written, bytes);
      EXPECT_TRUE(log.contains("more than 256 declared attributes")) << log.dump();
      continue;
    }
    EXPECT_TRUE(isWellFormed(written)) << written.substr(0, 400);
    EXPECT_TRUE(store->getBoolForKey("id7", false));
  }
  // An empty folder would run the loop zero times and pass without checking anything.
  EXPECT_GT(documents, 0);
}

TEST_F(TXXMLDatabaseTest, NoStoreWhenTheFileCannotBeCreated) {
  // Makes the store's path an ordinary file, and the writable folder is then set below it. No
  // directory can exist there, so creating the store has to fail.
  writeStore("not a directory");
  eng::FileUtils::shared()->setWritablePath(storePath() + "/inside/");
  // The store is forgotten, so the next call starts again with the new folder. It then answers
  // nullptr, which callers have to expect.
  TXXMLDatabase::purgeForTesting();
  LogCapture log;
  EXPECT_EQ(TXXMLDatabase::sharedUserDefault(), nullptr);
  EXPECT_TRUE(log.contains("cannot create")) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
