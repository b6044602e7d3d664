#pragma once
// The engine fixture with the XML store following this test's writable directory.
#include <string>

#include "TXLibrary/storage/TXXMLDatabase.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class XmlStoreTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TXXMLDatabase::purgeForTesting();
  }
  void TearDown() override {
    TXXMLDatabase::purgeForTesting();
    EngineTest::TearDown();
  }

  std::string storePath() const { return dataDir() + "txdatabase.xml"; }
  // The store file's bytes; "<missing>" when it cannot be read.
  std::string storeText() const;
  void writeStore(const std::string& bytes) const;
};

}  // namespace tumbleroo::test
