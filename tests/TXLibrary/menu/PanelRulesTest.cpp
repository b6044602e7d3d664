/*
 * Checks four small rules of the menu as plain functions, with no scene or engine running: the win
 * or lose text, file names, web addresses and printable text. The first three run through tables
 * of cases, and a failure message names the case that broke.
 */
#include <gtest/gtest.h>

#include <string>

#include "TXLibrary/menu/TXFriendRow.h"
#include "TXLibrary/menu/TXPrintable.h"
#include "TXLibrary/menu/TXWebLink.h"
#include "TXLibrary/menu/TXWritablePicture.h"

namespace {

using namespace std::string_literals;

TEST(FriendWinLoseTest, ComparesOnlyPositiveScoresAndEqualScoresLose) {
  struct Case {
    int friendScore;
    int personal;
    const char* expected;
  };
  // Zero or a negative score on either side gives an empty text. Among positive scores, 501
  // against 500 wins, while 500 against 500 loses.
  const Case cases[] = {
      {500, 500, "Loser"}, {501, 500, "Winner"}, {499, 500, "Loser"}, {1, 1, "Loser"},
      {0, 500, ""},        {500, 0, ""},         {-5, 500, ""},       {500, -5, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(friendWinLose(c.friendScore, c.personal), c.expected)
        << c.friendScore << " against " << c.personal;
  }
}

TEST(WritablePictureNameTest, OnlyPlainNamesStayInTheWritableDirectory) {
  struct Case {
    std::string name;
    bool plain;
  };
  // Two dots in a row are refused even inside a name, as in "x..jpg", while the separate dots of
  // "a.b.c" pass. The s suffix keeps the bytes after a NUL; without it "x\0y.jpg" would arrive as
  // the plain name "x".
  const Case cases[] = {
      {"12345.jpg", true},    {"game_icon.png", true}, {"a.b.c", true},      {"", false},
      {"../x.jpg", false},    {"..", false},           {"x..jpg", false},    {"a/b.jpg", false},
      {"/etc/passwd", false}, {"a\\b.jpg", false},     {"x\0y.jpg"s, false}, {"\0"s, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << printableText(c.name);
}

TEST(WebLinkTest, OnlyHttpAndHttpsAddressesAreWebLinks) {
  struct Case {
    std::string address;
    bool web;
  };
  // The scheme matches in either case and needs something after its slashes. A space or control
  // byte refuses the whole address, even behind a good start.
  const Case cases[] = {
      {"http://games.example.com/a", true},
      {"https://games.example.com/a?b=c", true},
      {"HTTPS://Games.Example.com", true},
      {"http://", false},
      {"https:", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)", false},
      {"file:///data/data/app/txdatabase.xml", false},
      {"intent://scan#Intent;end", false},
      {"market://details?id=x", false},
      {"", false},
      {" http://games.example.com", false},
      {"http://games.example.com/a b", false},
      {"http://games.example.com/\n", false},
      {"http://games.example.com/\0javascript:x"s, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWebLink(c.address), c.web) << printableText(c.address);
}

TEST(PrintableTextTest, ControlBytesAreWrittenAsHex) {
  EXPECT_EQ(printableText("a\0b\n\x7f"s), "a\\x00b\\x0A\\x7F");
  // The two UTF-8 bytes of the ü lie above 0x7F and pass unchanged.
  EXPECT_EQ(printableText("plain ü"), "plain ü");
}

}  // namespace
