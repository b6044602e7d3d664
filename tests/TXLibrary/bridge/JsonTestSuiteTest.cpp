// The public JSONTestSuite parsing cases through the converter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TXLibrary/bridge/TDJson.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/base/Ref.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PublicTestData.h"

namespace tumbleroo::test {
namespace {

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool topLevelIsArray(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  return first != std::string::npos && text[first] == '[';
}

// n_ files must give no list, y_ files with an array at the top a list, i_ files anything but a
// crash or a hang.
TEST(JsonTestSuite, RejectsInvalidAcceptsValidArraysAndSurvivesTheRest) {
  const std::filesystem::path folder = publicTestData("jsontestsuite/test_parsing");
  TUMBLEROO_NEEDS_PUBLIC_TEST_DATA(folder);
  const auto keys = eng::Ref<eng::Array>::adopt(new eng::Array);
  keys->add(eng::Ref<TXString>::adopt(new TXString("a")).get());
  LogCapture quiet;  // every text is logged whole; keep it off the terminal
  int rejected = 0, accepted = 0, survived = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::string text = readBytes(entry.path());
    SCOPED_TRACE(name);
    const auto list =
        eng::Ref<eng::Array>::adopt(TDJson::parserFromString_toObjects(text.c_str(), keys.get()));
    quiet.clear();
    if (name.starts_with("n_")) {
      EXPECT_FALSE(list);
      ++rejected;
    } else if (name.starts_with("y_") && topLevelIsArray(text)) {
      EXPECT_TRUE(list);
      ++accepted;
    } else {
      ++survived;
    }
  }
  EXPECT_GT(rejected, 0);
  EXPECT_GT(accepted, 0);
  EXPECT_GT(survived, 0);
}

}  // namespace
}  // namespace tumbleroo::test
