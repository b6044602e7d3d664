#pragma once
// The public test data (JSONTestSuite's parsing cases, libxml2's damaged documents) comes from
// outside the project: ../shared/testdata beside the clone, or wherever TUMBLEROO_TESTDATA_DIR
// points when the tests run. Without it the tests that need it skip, naming the folder they
// looked for; with TUMBLEROO_REQUIRE_TESTDATA=1 (as in CI) they fail instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tumbleroo::test {

// The folder `sub` of the public test data (it may not exist).
std::filesystem::path publicTestData(const std::string& sub);
// Empty when the folder is there; otherwise the one line that says which folder is missing.
std::string missingPublicTestData(const std::filesystem::path& folder);
// Whether a missing folder is an error rather than a reason to skip.
bool publicTestDataRequired();

}  // namespace tumbleroo::test

// Skips the test, or fails it where the data is required, when `folder` is not there.
#define TUMBLEROO_NEEDS_PUBLIC_TEST_DATA(folder)                                           \
  do {                                                                                     \
    const std::string tumblerooMissing = ::tumbleroo::test::missingPublicTestData(folder); \
    if (!tumblerooMissing.empty()) {                                                       \
      if (::tumbleroo::test::publicTestDataRequired()) FAIL() << tumblerooMissing;         \
      GTEST_SKIP() << tumblerooMissing;                                                    \
    }                                                                                      \
  } while (false)
