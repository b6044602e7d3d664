// The rules every platform's transfer keeps: the escaping of form fields is libcurl's, whichever
// platform sends them, and only http and https addresses are fetched.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>

#include "TXLibrary/bridge/TNHttpTransfer.h"

namespace {

// A length of 0 makes libcurl measure the text with strlen, which still gives 0 for an empty
// std::string. The result is copied before curl_free releases libcurl's buffer.
std::string curlEscaped(const std::string& text) {
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

TEST(TNHttpRules, FormFieldsAreEscapedAsLibcurlEscapesThem) {
  const std::string cases[] = {
      "android",         "a b&c=d", "", "-._~", "100%", "Grüße", "line\nbreak", std::string("nul\0byte", 8),
      "/?#[]@!$'()*+,;", "\xff\x80"};
  for (const std::string& text : cases) EXPECT_EQ(escapeFormField(text), curlEscaped(text)) << text;
  // A fixed result beside the comparison: a blank becomes %20, not a plus sign, and & becomes %26.
  EXPECT_EQ(escapeFormField("a b&c"), "a%20b%26c");
}

TEST(TNHttpRules, OnlyHttpAndHttpsAreFetched) {
  struct Case {
    const char* url;
    bool fetched;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8765/getvalue", true}, {"https://games.example.com/getvalue", true},
      {"HTTPS://GAMES.EXAMPLE.COM/", true},     {"file:///etc/passwd", false},
      {"ftp://example.com/list", false},        {"javascript:alert(1)", false},
      {"http:/missing-slash", false},           {"", false},
      {" http://leading.blank/", false},        {"httpx://example.com/", false}};
  for (const Case& c : cases) EXPECT_EQ(isFetchableUrl(c.url), c.fetched) << c.url;
}

}  // namespace
