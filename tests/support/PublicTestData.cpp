/*
 * Locates the public test data and words the message for a missing folder, reading the environment
 * afresh at each call.
 */
#include "tests/support/PublicTestData.h"

#include <cstdlib>
#include <string_view>

namespace tumbleroo::test {

std::filesystem::path publicTestData(const std::string& sub) {
  const char* chosen = std::getenv("TUMBLEROO_TESTDATA_DIR");
  // A variable set to the empty string counts as unset, so the compiled-in folder applies.
  const std::filesystem::path root = chosen && *chosen ? chosen : TUMBLEROO_TESTDATA_DIR;
  return root / sub;
}

std::string missingPublicTestData(const std::filesystem::path& folder) {
  if (std::filesystem::is_directory(folder)) return {};
  return "public test data not found: " + folder.string() +
         " (see the README's \"Test data\"; TUMBLEROO_TESTDATA_DIR points the tests at it)";
}

bool publicTestDataRequired() {
  const char* required = std::getenv("TUMBLEROO_REQUIRE_TESTDATA");
  // Exactly "1" counts; "true" or "01" does not.
  return required && std::string_view(required) == "1";
}

}  // namespace tumbleroo::test
