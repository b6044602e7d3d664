/*
 * Gives tests the store file's raw bytes, read or replaced without going through the store itself.
 */
#include "tests/TXLibrary/storage/XmlStoreTest.h"

#include "engine/platform/FileUtils.h"

namespace tumbleroo::test {

std::string XmlStoreTest::storeText() const {
  std::string text;
  return eng::FileUtils::readFile(storePath(), text) ? text : "<missing>";
}

// A failed write ends just this helper; the calling test is marked as failed but runs on.
void XmlStoreTest::writeStore(const std::string& bytes) const {
  ASSERT_TRUE(eng::FileUtils::writeFileAtomically(storePath(), bytes));
}

}  // namespace tumbleroo::test
