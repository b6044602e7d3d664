/*
 * Checks the more-games panel by stepping frames and tapping: its opening and closing, the list,
 * the link buttons, the credits and the pictures. A test sets the answer to the list request,
 * opens the panel and steps half a second to the first poll, which replaces the waiting indicator
 * with a table if there are games. Taps on link buttons are read back from the platform calls
 * recorded since the fixture's reset. Closing needs another half second of frames, during which
 * the list goes first and the panel last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "TXLibrary/layers/TXSpriteIndicator.h"
#include "TXLibrary/menu/TXCellParts.h"
#include "TXLibrary/menu/TXMoreGamesCredits.h"
#include "TXLibrary/menu/TXMoreGamesLayer.h"
#include "TXLibrary/menu/TXMoreGamesTableLayer.h"
#include "TXLibrary/menu/TXPrintable.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/menu/PanelTest.h"
#include "tests/TXLibrary/menu/SilentServer.h"
#include "tests/engine/graphics/PngTestFiles.h"

namespace tumbleroo::test {
namespace {

using eng::LabelTTF;

// The number in the title, the text and the link is the row, so a link ending in 5 must come from
// row 5. The third field, the picture's name, stays empty so that rows ask for no picture.
std::vector<GameItem> numberedGames(int count) {
  std::vector<GameItem> games;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    games.push_back({"Game " + n, "About game " + n, "", "https://games.example.com/" + n});
  }
  return games;
}

// The addresses handed to the platform's browser so far, oldest first.
std::vector<std::string> openedLinks() {
  std::vector<std::string> links;
  const std::u16string prefix = u"openURL(";
  for (const std::u16string& call : standIn::calls()) {
    // Searching backwards from position 0 can match only at the very start, so this keeps just the
    // calls that begin with the prefix.
    if (call.rfind(prefix, 0) != 0) continue;
    links.emplace_back(call.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       call.end() - 1);  // ASCII here
  }
  return links;
}

// Finds the panel's parts by type or tag instead of keeping pointers, so a helper reports what is
// in the scene at the moment of the call.
class MoreGamesPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // The recorded calls are shared by all tests; without the reset, links opened by an earlier
    // test would appear in openedLinks.
    standIn::reset();
  }

  // The panel as the main scene opens it; the scene owns it.
  TXMoreGamesLayer* openMoreGames() {
    TXMoreGamesLayer* panel = TXMoreGamesLayer::node();
    EXPECT_NE(panel, nullptr);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(0, 0);
    scene->addChild(panel);
    return panel;
  }
  static TXMoreGamesTableLayer* listOf(const eng::Node* panel) {
    return childOfType<TXMoreGamesTableLayer>(panel);
  }
  // The background picture that carries the credits.
  static eng::Sprite* backOf(const eng::Node* panel) { return childOfType<eng::Sprite>(panel); }
  // Before the first successful poll there is no table, and the result is then an empty list and
  // not a null access.
  static std::vector<eng::TableViewCell*> shownCells(const TXMoreGamesTableLayer* list) {
    return list->getTableView() != nullptr ? list->getTableView()->getCellsInUse()
                                           : std::vector<eng::TableViewCell*>{};
  }
  static std::string textOf(const eng::Node* cell, int tag) {
    const auto* label = dynamic_cast<const LabelTTF*>(cell->getChildByTag(tag));
    return label != nullptr ? label->getString() : "(none)";
  }
  // The button sits inside a menu, so the menu is found by its tag and the button within it by
  // type. Null means that either is missing.
  static eng::MenuItemImage* linkButtonOf(const eng::Node* cell) {
    const eng::Node* menu = cell->getChildByTag(kCellButtonMenuTag);
    return menu != nullptr ? childOfType<eng::MenuItemImage>(menu) : nullptr;
  }
  // Asks the scheduler for this list as the target together with the poll method of its base
  // class; both must match the way the poll was scheduled.
  static bool isPolling(TXMoreGamesTableLayer* list) {
    return eng::Director::shared()->getScheduler()->isScheduled(
        list, eng::selector(&TXWaitingTableLayer::loopTableDataCheck));
  }
};

TEST_F(MoreGamesPanelTest, OpensInHalfASecondAndRemovesItselfHalfASecondAfterClosing) {
  answerMoreGames(moreGamesJson(numberedGames(1)));
  TXMoreGamesLayer* panel = openMoreGames();
  eng::Sprite* back = backOf(panel);
  const eng::LayerColor* dim = childOfType<eng::LayerColor>(panel);
  ASSERT_TRUE(back && dim);
  // The picture starts and ends exactly one width to the left, so the width is needed at both
  // moments.
  const float backWidth = back->getContentSize().width;
  EXPECT_FLOAT_EQ(back->getPositionX(), -backWidth);
  EXPECT_EQ(dim->getOpacity(), 0);

  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(back->getPositionX(), -15);
  EXPECT_EQ(dim->getOpacity(), 150);
  ASSERT_NE(listOf(panel), nullptr);
  EXPECT_FLOAT_EQ(listOf(panel)->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(listOf(panel)->getPositionX(), 140);

  panel->removeAllWithAnimation();
  // Halfway through the closing, after 15 frames, the list is already gone and the picture is out,
  // but the panel itself stays.
  stepSeconds(0.25f);
  EXPECT_EQ(listOf(panel), nullptr);
  EXPECT_FLOAT_EQ(back->getPositionX(), -backWidth);
  // 15 + 14 frames are one short of the 30 that closing takes; the next one removes the panel, and
  // back must not be used after it.
  step(14);
  EXPECT_EQ(childOfType<TXMoreGamesLayer>(scene), panel);
  step(1);
  EXPECT_EQ(childOfType<TXMoreGamesLayer>(scene), nullptr);
}

TEST_F(MoreGamesPanelTest, ListAlreadyThereIsShownAtTheFirstPoll) {
  const std::vector<GameItem> games = numberedGames(2);
  answerMoreGames(moreGamesJson(games));
  TXMoreGamesTableLayer* list = listOf(openMoreGames());
  // The answer is there from the start, yet the table waits for the poll on frame 30. Until then
  // the indicator shows.
  step(29);
  EXPECT_EQ(list->getTableView(), nullptr);
  EXPECT_NE(childOfType<TXSpriteIndicator>(list), nullptr);
  step(1);
  ASSERT_NE(list->getTableView(), nullptr);
  EXPECT_EQ(childOfType<TXSpriteIndicator>(list), nullptr);
  // A height of 220 from y 30 makes the view reach up to 250.
  EXPECT_EQ(list->getTableView()->getViewSize().height, 220);
  EXPECT_EQ(list->getTableView()->getPosition().y, 30);
  const std::vector<eng::TableViewCell*> cells = shownCells(list);
  ASSERT_EQ(cells.size(), 2u);
  for (const eng::TableViewCell* cell : cells) {
    // Cells are matched to games by their own index, so the order in which the table lists them
    // does not matter.
    EXPECT_EQ(textOf(cell, kCellTitleTag), games[cell->getIdx()].title);
    EXPECT_EQ(textOf(cell, kCellExplanationTag), games[cell->getIdx()].explanation);
    ASSERT_NE(linkButtonOf(cell), nullptr);
    EXPECT_NE(labelStartingWith(linkButtonOf(cell), "Link"), nullptr);
  }
}

TEST_F(MoreGamesPanelTest, EmptyListRemovesTheIndicatorAndNothingReplacesIt) {
  answerMoreGames("");
  TXMoreGamesTableLayer* list = listOf(openMoreGames());
  stepSeconds(0.5f);
  EXPECT_EQ(childOfType<TXSpriteIndicator>(list), nullptr);
  EXPECT_EQ(list->getTableView(), nullptr);
  // An empty answer is final: the list must not go on asking.
  EXPECT_FALSE(isPolling(list));
}

TEST_F(MoreGamesPanelTest, ClosingWhileWaitingStopsPollingAndReopeningPollsAgain) {
  SilentServer server;
  ASSERT_TRUE(server.listening());
  // The request goes to an address that accepts it and never replies, which keeps the list waiting
  // for the whole first part.
  setenv("TUMBLEROO_MOREGAMES_URL", server.url().c_str(), 1);

  TXMoreGamesLayer* panel = openMoreGames();
  // Holds the list beyond the life of its panel, so that its polling and table can still be looked
  // at after the removal.
  const eng::Ref<TXMoreGamesTableLayer> waiting(listOf(panel));
  stepSeconds(1.0f);
  ASSERT_NE(childOfType<TXSpriteIndicator>(waiting.get()), nullptr);
  EXPECT_EQ(childOfType<TXSpriteIndicator>(waiting.get())->getSpinner()->getOpacity(), 255);
  EXPECT_TRUE(isPolling(waiting.get()));

  panel->removeAllWithAnimation();
  stepSeconds(0.5f);
  ASSERT_EQ(childOfType<TXMoreGamesLayer>(scene), nullptr);
  EXPECT_FALSE(isPolling(waiting.get()));
  // An answer that becomes available after closing must not wake the old list, which therefore is
  // given two more poll periods and has to stay without a table.
  answerMoreGames(moreGamesJson(numberedGames(1)));
  stepSeconds(1.0f);
  EXPECT_EQ(waiting->getTableView(), nullptr);

  // A new panel polls for itself and is not held back by the wait that was broken off.
  TXMoreGamesTableLayer* again = listOf(openMoreGames());
  stepSeconds(0.5f);
  EXPECT_EQ(shownCells(again).size(), 1u);
  // The environment belongs to the whole process and would otherwise carry over to tests that run
  // later.
  unsetenv("TUMBLEROO_MOREGAMES_URL");
}

TEST_F(MoreGamesPanelTest, RowsReusedByScrollingOpenTheirOwnLink) {
  const std::vector<GameItem> games = numberedGames(8);
  answerMoreGames(moreGamesJson(games));
  TXMoreGamesTableLayer* list = listOf(openMoreGames());
  stepSeconds(0.5f);
  ASSERT_NE(list->getTableView(), nullptr);
  // The cells of the first rows are remembered, to recognise them when they come back with other
  // rows.
  std::vector<eng::TableViewCell*> first = shownCells(list);

  // The height of all eight rows of 80, enough to bring the end of the list into view.
  list->getTableView()->setScrollY(8 * 80);
  std::vector<std::string> expected;
  bool reused = false;
  for (eng::TableViewCell* cell : shownCells(list)) {
    const unsigned row = cell->getIdx();
    SCOPED_TRACE("row " + std::to_string(row));
    reused = reused || std::find(first.begin(), first.end(), cell) != first.end();
    EXPECT_EQ(textOf(cell, kCellTitleTag), games[row].title);
    eng::MenuItemImage* button = linkButtonOf(cell);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), static_cast<int>(row));
    // Only a button wholly inside the view can be touched where it shows.
    const eng::Point centre = centreOf(button);
    // The view spans y 30 to 250, and 10 points are kept free at each edge. A centre at 35 is
    // skipped, one at 45 is tapped.
    if (centre.y < 30 + 10 || centre.y > 250 - 10) continue;
    tapNode(button);
    expected.push_back(games[row].download);
  }
  EXPECT_TRUE(reused) << "scrolling never reused a cell";
  // If every button had been skipped, two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(openedLinks(), expected);
}

// Two of the five links may pass, the http one and the https one. The latter has capitals in its
// scheme, so the scheme is compared without regard to case while the address is handed on
// unchanged.
TEST_F(MoreGamesPanelTest, OnlyWebLinksReachTheBrowser) {
  const std::vector<std::string> links = {"javascript:alert(1)", "file:///data/data/app/secret.xml",
                                          "HTTPS://Games.Example.com/Page", "intent://x#Intent;end",
                                          "http://games.example.com/a"};
  std::vector<GameItem> games;
  for (const std::string& link : links) games.push_back({"Game", "About", "", link});
  answerMoreGames(moreGamesJson(games));
  TXMoreGamesTableLayer* list = listOf(openMoreGames());
  stepSeconds(0.5f);
  for (std::size_t row = 0; row < links.size(); ++row) {
    // Brings the row to the top, at 240 for row 3, so that it has a cell before it is tapped.
    list->getTableView()->setScrollY(static_cast<float>(row) * 80);
    tapNode(linkButtonOf(list->getTableView()->cellAtIndex(static_cast<unsigned>(row))));
  }
  EXPECT_EQ(openedLinks(), (std::vector<std::string>{links[2], links[4]}));
  // Each of the three refused links leaves one log line, and the two that were opened leave none.
  EXPECT_EQ(log.count("TXWebLink"), 3u) << log.dump();
  EXPECT_TRUE(log.contains("javascript:alert(1)"));
}

TEST_F(MoreGamesPanelTest, CreditsShortenTheGapsBeforeEmptyLinesAndAreGoneByTheEnd) {
  answerMoreGames("");
  eng::Sprite* back = backOf(openMoreGames());
  const std::vector<LabelTTF*> labels = childrenOfType<LabelTTF>(back);
  // Empty credit lines have a label as well, so labels and lines can be compared by the same
  // index.
  ASSERT_EQ(labels.size(), kMoreGamesCreditLines.size());
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->getString(), kMoreGamesCreditLines[i]);

  // The frame on which each line starts to fade in.
  std::vector<int> startFrame(labels.size(), -1);
  // Labels are removed as they finish. This ref keeps the last one alive, because its parent is
  // still asked for late in the loop.
  const eng::Ref<LabelTTF> last(labels.back());
  for (int frame = 1; frame <= 24 * 60; ++frame) {
    step(1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // The start frame is tested first on purpose: once a line has started its label is not read
      // again, and by then it may have been removed.
      if (startFrame[i] < 0 && labels[i]->getOpacity() > 0) startFrame[i] = frame;
    }
    // Frame 1410. Half a second later, when the loop ends at 1440, no label may be left.
    if (frame == 23 * 60 + 30) {
      EXPECT_EQ(last->getParent(), back) << "the last line is still fading out at 23.5 s";
    }
  }
  EXPECT_EQ(startFrame[0], 1);
  for (std::size_t i = 1; i < labels.size(); ++i) {
    SCOPED_TRACE(kMoreGamesCreditLines[i]);
    const double gap = (startFrame[i] - startFrame[i - 1]) / 60.0;
    // An empty line follows after 0.8 s, or 48 frames, and any other after 2 s, or 120 frames.
    // Starts are seen in whole frames, so a gap may be off by one; the tolerance is one and a
    // half.
    EXPECT_NEAR(gap, *kMoreGamesCreditLines[i] == '\0' ? 0.8 : 2.0, 1.5 / 60);
  }
  EXPECT_TRUE(childrenOfType<LabelTTF>(back).empty());
}

TEST_F(MoreGamesPanelTest, GamePictureIsReadOnlyUnderAPlainNameInTheWritableDirectory) {
  using namespace std::string_literals;
  const std::string writable = preparePictureTraps(".png");
  struct Case {
    std::string image;
    bool picture;
    bool hostile;
  };
  // The last two names are harmless but give no picture: one has no file and one is empty. Neither
  // may be logged, while each of the three that are not plain names must be.
  const std::vector<Case> cases = {{"good.png", true, false},     {"../x.png", false, true},
                                   {"a/b.png", false, true},      {"x\0y.png"s, false, true},
                                   {"missing.png", false, false}, {"", false, false}};
  std::vector<GameItem> games;
  for (const Case& c : cases) games.push_back({"Title", "Explanation", c.image, "https://games.example.com"});
  answerMoreGames(moreGamesJson(games));
  TXMoreGamesTableLayer* list = listOf(openMoreGames());
  stepSeconds(0.5f);
  ASSERT_NE(list->getTableView(), nullptr);

  for (std::size_t row = 0; row < cases.size(); ++row) {
    const Case& c = cases[row];
    SCOPED_TRACE("image " + printableText(c.image));
    // Drops the lines logged while the table was being built, so the count below is for this one
    // cell.
    log.clear();
    const eng::TableViewCell* cell =
        list->tableWithCellAtIndex(list->getTableView(), static_cast<unsigned>(row));
    const std::vector<eng::Node*> pictures = childrenTagged(cell, TXMoreGamesTableLayer::kPictureTag);
    // Unlike a friend's row, a game's row has no stock picture, so without its own it has none.
    ASSERT_EQ(pictures.size(), c.picture ? 1u : 0u);
    if (c.picture) {
      const auto* sprite = dynamic_cast<const eng::Sprite*>(pictures.front());
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->getTexture()->getName(), writable + c.image);
      EXPECT_FLOAT_EQ(sprite->getScale(), 0.68f);
    }
    // Title, explanation and button are there in every case.
    EXPECT_EQ(textOf(cell, kCellTitleTag), "Title");
    EXPECT_NE(linkButtonOf(cell), nullptr);
    EXPECT_EQ(log.count("TXWritablePicture"), c.hostile ? 1u : 0u) << log.dump();
  }
}

// Pictures from the server are drawn at about 48 points: one that declares more than the bound is
// refused before a pixel is decoded, and none of them stays in memory once the panel is gone.
TEST_F(MoreGamesPanelTest, GamePicturesAreBoundedAndGoWithThePanel) {
  const std::string writable = preparePictureTraps(".png");
  // 512 on each side is accepted. The next file has far fewer pixels but one side of 513, which
  // shows that the limit applies to a side and not to the area.
  writePng(writable + "side512.png", 512, 512, std::vector<std::uint8_t>(512 * 512 * 4, 200));
  writePng(writable + "wide513.png", 513, 1, std::vector<std::uint8_t>(513 * 4, 200));
  // Decoded at 4 bytes a pixel this would take 268435456 bytes, so its size has to be read before
  // its pixels.
  writeBlankPng(writable + "huge.png", 8192, 8192);
  writeBlankPng(writable + "tall.png", 1, 100000);
  // 3145728 bytes, more than the 2097152 allowed. It is no PNG either, so the expected message
  // shows that the file's size is checked before its contents.
  writeBytes(writable + "junk.png", std::string(3 * 1024 * 1024, 'j'));
  struct Case {
    std::string image;
    bool picture;
    std::string why;  // in the one log line of a refused picture
  };
  const std::vector<Case> cases = {{"good.png", true, ""},
                                   {"side512.png", true, ""},
                                   {"wide513.png", false, "513 x 1 pixels is outside the supported size"},
                                   {"huge.png", false, "8192 x 8192 pixels is outside the supported size"},
                                   {"tall.png", false, "1 x 100000 pixels is outside the supported size"},
                                   {"junk.png", false, "larger than 2097152 bytes"}};
  std::vector<GameItem> games;
  for (const Case& c : cases) games.push_back({"Title", "Explanation", c.image, "https://games.example.com"});
  answerMoreGames(moreGamesJson(games));
  // Refs to the textures seen, so that their counts can still be read once the panel has gone.
  std::vector<eng::Ref<eng::Texture>> shown;
  TXMoreGamesLayer* panel = openMoreGames();
  TXMoreGamesTableLayer* list = listOf(panel);
  stepSeconds(0.5f);
  ASSERT_NE(list->getTableView(), nullptr);
  for (std::size_t row = 0; row < cases.size(); ++row) {
    const Case& c = cases[row];
    SCOPED_TRACE(c.image);
    // Asked again and again as rows come and go: each refusal is told once.
    for (int again = 0; again < 2; ++again) {
      const eng::TableViewCell* cell =
          list->tableWithCellAtIndex(list->getTableView(), static_cast<unsigned>(row));
      const std::vector<eng::Node*> pictures = childrenTagged(cell, TXMoreGamesTableLayer::kPictureTag);
      ASSERT_EQ(pictures.size(), c.picture ? 1u : 0u);
      // Added in both rounds. If two builds shared one texture it would have two refs here and
      // fail the count at the end, so each build has to load its own.
      if (c.picture) shown.emplace_back(dynamic_cast<eng::Sprite*>(pictures.front())->getTexture());
    }
    if (!c.why.empty()) {
      // The log is not cleared in this test, so the one line covers the rows built by the panel
      // itself as well as both rounds here.
      EXPECT_EQ(log.count(c.why), 1u) << log.dump();
    }
    // The shared cache would keep a texture beyond the panel, so none of these may be found there
    // under its path.
    EXPECT_EQ(eng::TextureCache::shared()->textureForKey(writable + c.image), nullptr);
  }
  // One line for each of the four refused pictures.
  EXPECT_EQ(log.count("texture: cannot load '" + writable), 4u) << log.dump();
  panel->removeAllWithAnimation();
  stepSeconds(1.0f);
  for (const eng::Ref<eng::Texture>& texture : shown) {
    // The one reference left is the one in shown; a higher count means that something outlived the
    // panel and still holds the picture.
    EXPECT_EQ(texture->retainCount(), 1u) << texture->getName() << " is still held";
  }
}

}  // namespace
}  // namespace tumbleroo::test
