// The in-game HUD: label texts and colours, and pop-ups that remove themselves on time.
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "game/DisplayLayer.h"
#include "tests/game/StageTest.h"
#include "tests/support/DrawnAlphas.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// Shows scores, combos, percentages and speeds on a HUD and follows the resulting pop-ups frame by
// frame. The fixture adds the HUD to a scene, so step() runs its actions. Pop-ups are found
// through popups(), which lists the HUD's children other than the two lasting labels. They remove
// themselves when their actions end, so a pointer to one may be used only up to the frame before
// that.
class DisplayLayerTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    hud = DisplayLayer::node();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->initWithStartDelegate(scene));
    scene->addChild(hud);
  }

  // Everything on the HUD except its two running labels.
  std::vector<Node*> popups() const {
    // Keeps the children's order, by z and then by adding. back() is therefore the newest pop-up
    // as long as no other has a higher z.
    std::vector<Node*> out;
    for (const Ref<Node>& child : hud->getChildren()) {
      if (child.get() != hud->getScoreLabel() && child.get() != hud->getSpeedLabel())
        out.push_back(child.get());
    }
    return out;
  }

  // The cast is unchecked, so the node must be a bitmap label. A combo's holder is not one, but
  // its children are.
  static std::string textOf(Node* node) { return static_cast<LabelBMFont*>(node)->getString(); }

  // A bitmap font of the given characters as 4 × 4 blocks of one page, "blocks.png" (a missing
  // picture, drawn as a placeholder), saved as `name` where labels made afterwards find it.
  void writeBlockFont(const std::string& name, const std::string& characters) {
    std::string fnt =
        "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1\npage id=0 file=\"blocks.png\"\n";
    fnt += "chars count=" + std::to_string(characters.size()) + "\n";
    for (const char c : characters) {
      // Goes through unsigned char so that a character above 127 does not become a negative id.
      fnt += "char id=" + std::to_string(static_cast<unsigned char>(c)) +
             " x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5 page=0\n";
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // label reads it.
    std::ofstream(dataDir() + name) << fnt;
    FileUtils::shared()->addSearchPath(dataDir());
  }

  DisplayLayer* hud = nullptr;
};

TEST_F(DisplayLayerTest, LabelsStartAtZeroScoreAndNormalSpeedInTheTopRightCorner) {
  EXPECT_EQ(hud->getScoreLabel()->getString(), "Score : 0");
  EXPECT_EQ(hud->getSpeedLabel()->getString(), "Speed : 1.00");
  EXPECT_EQ(hud->getScoreLabel()->getColor(), (Color3B{0, 240, 255}));
  // Above the window: the game scene lowers the whole HUD by 57 points.
  EXPECT_EQ(hud->getScoreLabel()->getPosition(), (Point{350, 370}));
  EXPECT_EQ(hud->getSpeedLabel()->getPosition(), (Point{350, 350}));
}

TEST_F(DisplayLayerTest, TotalScoreShowsTheTotalAndPopsUpWhatWasAdded) {
  struct Case {
    int total, added;
    const char* label;
    const char* popup;
  };
  // No frame passes between the cases, so earlier pop-ups are still there and back() picks the
  // latest.
  for (const Case& c : {Case{0, 0, "Score : 0", "0"}, Case{176, 176, "Score : 176", "176"},
                        Case{1752, 576, "Score : 1752", "576"}, Case{-5, -5, "Score : -5", "-5"}}) {
    hud->setTotalScore(c.total, c.added);
    EXPECT_EQ(hud->getScoreLabel()->getString(), c.label);
    ASSERT_FALSE(popups().empty());
    EXPECT_EQ(textOf(popups().back()), c.popup);
  }
}

TEST_F(DisplayLayerTest, PointsPopUpBesideTheScoreGrowAndRiseAsTheyShrinkAway) {
  hud->setTotalScore(176, 176);
  Node* points = popups().back();
  // 80 right of and 36 below the score label's top-left corner (350, 370).
  EXPECT_EQ(points->getPosition(), (Point{430, 334}));
  EXPECT_EQ(points->getAnchorPoint(), (Point{0.5f, 0.5f}));
  struct Moment {
    double seconds;  // since the pop-up
    float scale;
    float y;
  };
  double elapsed = 0;
  // The pop-up grows from 0.4 to full size in 0.05 s, settles at 0.8 by 0.15 s and holds that
  // until 0.55 s. The last moment, 0.65 s, catches it shrinking and 10 points higher, before it
  // removes itself at 0.75 s.
  for (const Moment m : {Moment{0, 0.4f, 334}, Moment{0.05, 1.0f, 334}, Moment{0.15, 0.8f, 334},
                         Moment{0.55, 0.8f, 334}, Moment{0.65, 0.5f, 344}}) {
    SCOPED_TRACE(m.seconds);
    // The moments count from the pop-up, so just the difference is stepped: from 0.15 to 0.55 that
    // is 0.4 s, or 24 frames.
    step(framesFor(m.seconds - elapsed));
    elapsed = m.seconds;
    EXPECT_NEAR(points->getScale(), m.scale, 1e-4);
    EXPECT_NEAR(points->getPositionY(), m.y, 1e-3);
    EXPECT_FLOAT_EQ(points->getPositionX(), 430);
  }
}

TEST_F(DisplayLayerTest, TheComboIsGreenAndItsTierSmallerAtItsUpperRight) {
  hud->setCombo(12, 3);
  Node* holder = popups().back();
  // Must hold before the two children are indexed below.
  ASSERT_EQ(holder->getChildrenCount(), 2u);
  // The tier label is added at z 0, under the combo label at z 2.
  auto* tier = static_cast<LabelBMFont*>(holder->getChildren()[0].get());
  auto* combo = static_cast<LabelBMFont*>(holder->getChildren()[1].get());
  ASSERT_EQ(combo->getString(), "12  Combo");
  ASSERT_EQ(tier->getString(), "x3");
  EXPECT_EQ(combo->getColor(), (Color3B{150, 255, 150}));
  EXPECT_FLOAT_EQ(combo->getScale(), 1);
  EXPECT_EQ(tier->getColor(), (Color3B{140, 255, 140}));
  EXPECT_FLOAT_EQ(tier->getScale(), 0.65f);
  EXPECT_EQ(tier->getAnchorPoint(), (Point{1.0f, 1.4f}));
  // With an anchor x of 1 this is where the tier's right edge goes, 70 points short of the combo's
  // width.
  EXPECT_EQ(tier->getPosition(), (Point{combo->getContentSize().width - 70, 0}));
}

TEST_F(DisplayLayerTest, EveryPopupRemovesItselfWhenItsSequenceEnds) {
  struct Case {
    const char* name;
    std::function<void(DisplayLayer*)> show;
    double lifetime;  // seconds of scheduler time
  };
  const std::vector<Case> cases = {
      {"points", [](DisplayLayer* h) { h->setTotalScore(80, 80); }, 0.75},
      {"combo", [](DisplayLayer* h) { h->setCombo(4, 2); }, 1.0},
      {"percent", [](DisplayLayer* h) { h->setPercentScore(90); }, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show(hud);
    ASSERT_EQ(popups().size(), 1u);
    // Stops one frame short: of the 45 frames in 0.75 s the pop-up is still there after 44 and
    // gone after the last.
    step(framesFor(c.lifetime) - 1);
    EXPECT_EQ(popups().size(), 1u) << "gone early";
    step(1);
    EXPECT_TRUE(popups().empty()) << "still there after its sequence";
  }
}

TEST_F(DisplayLayerTest, PopupsOfQuickTapsOverlapAndEachLeavesOnItsOwnTime) {
  hud->setPercentScore(90);
  step(framesFor(0.5));
  // Starts at 0.5 s together with the points. The first percentage ends at 1.0 s, the points at
  // 0.5 + 0.75 = 1.25 s and this one at 1.5 s, which is the order checked below.
  hud->setPercentScore(40);
  hud->setTotalScore(80, 80);
  ASSERT_EQ(popups().size(), 3u);
  step(framesFor(0.5));  // the first percent pop-up ends
  EXPECT_EQ(popups().size(), 2u);
  step(framesFor(0.25));  // then the points
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(textOf(popups().front()), "40%");
  step(framesFor(0.25));
  EXPECT_TRUE(popups().empty());
}

TEST_F(DisplayLayerTest, ComboShowsTheTierOnlyAboveOne) {
  struct Case {
    int combo, tier;
    std::vector<std::string> texts;
  };
  for (const Case& c : {Case{1, 1, {"1  Combo"}}, Case{2, 1, {"2  Combo"}}, Case{3, 2, {"3  Combo", "x2"}},
                        Case{12, 3, {"12  Combo", "x3"}}, Case{25, 4, {"25  Combo", "x4"}}}) {
    SCOPED_TRACE(c.combo);
    hud->setCombo(c.combo, c.tier);
    Node* holder = popups().back();
    std::vector<std::string> texts;
    for (const Ref<Node>& label : holder->getChildren()) texts.push_back(textOf(label.get()));
    // Sorted on both sides, so this test depends on the texts and not on the z order of the two
    // labels.
    std::sort(texts.begin(), texts.end());
    std::vector<std::string> expected = c.texts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts, expected);
  }
}

TEST_F(DisplayLayerTest, ComboPopupGrowsInThenFadesWhileSlidingToTheLeftEdge) {
  hud->setCombo(5, 2);
  Node* holder = popups().back();
  EXPECT_EQ(holder->getScale(), 0);
  step(framesFor(0.1));
  EXPECT_FLOAT_EQ(holder->getScale(), 1);
  EXPECT_EQ(holder->getPosition(), (Point{240, 250}));
  step(framesFor(0.8));
  EXPECT_EQ(holder->getOpacity(), 255);
  // Five frames into the last 0.1 s the 0.08 s fade is over, while the slide has one frame to go.
  // After that frame the holder removes itself and could not be read any more.
  step(framesFor(0.1) - 1);  // the last frame of the slide
  EXPECT_EQ(holder->getOpacity(), 0);
  EXPECT_LT(holder->getPositionX(), 240.0f / 5);
  EXPECT_FLOAT_EQ(holder->getPositionY(), 250);
}

TEST_F(DisplayLayerTest, TheComboLabelsFadeWithTheirHolder) {
  // Has to come before setCombo, whose labels look the font up when they are made.
  writeBlockFont("font_r.fnt", "0123456789Cbmox");
  hud->setCombo(5, 2);
  Node* holder = popups().back();
  // The cache gives the texture the labels already use, which lets their quads be told apart from
  // the rest of the stage.
  const Texture* glyphs = TextureCache::shared()->addImage(dataDir() + "blocks.png");
  step(framesFor(0.5));
  // "5", "Combo" and the tier's "x2", each character a block of the one page.
  EXPECT_EQ(alphasDrawnWith(glyphs), std::vector<int>(8, 255));
  step(framesFor(0.4) + 2);  // two frames into the holder's 0.08 s fade
  const int fading = holder->getOpacity();
  // The opacity must lie strictly between the ends, or the comparison below would not show that
  // the labels follow the holder.
  ASSERT_GT(fading, 0);
  ASSERT_LT(fading, 255);
  EXPECT_EQ(alphasDrawnWith(glyphs), std::vector<int>(8, fading));
}

TEST_F(DisplayLayerTest, PercentPopupSpinsInToItsPlaceThenSlidesOff) {
  hud->setPercentScore(90);
  Node* label = popups().back();
  EXPECT_EQ(textOf(label), "90%");
  EXPECT_EQ(label->getOpacity(), 0);
  EXPECT_EQ(label->getZOrder(), 2);
  step(framesFor(0.3));
  EXPECT_NEAR(label->getPositionX(), 140, 1e-3);
  EXPECT_NEAR(label->getPositionY(), 170, 1e-3);
  // Two whole turns, so the label stands upright when it arrives.
  EXPECT_FLOAT_EQ(label->getRotation(), 720);
  EXPECT_FLOAT_EQ(label->getScale(), 1);
  EXPECT_EQ(label->getOpacity(), 255);
  // 0.3 s and 0.7 s make up the full second it lives; one frame less keeps the label there to be
  // read.
  step(framesFor(0.7) - 1);
  EXPECT_LT(label->getPositionX(), 0);
  EXPECT_NEAR(label->getPositionY(), 170, 1e-3);
}

TEST_F(DisplayLayerTest, SpeedLabelIsRedWhenTheMultiplierRoseAndBlueOtherwise) {
  const Color3B rose{255, 140, 140};
  const Color3B held{80, 80, 255};
  struct Case {
    float multiplier;
    const char* text;
    Color3B color;
  };
  // The first call of a game always counts as a rise.
  for (const Case& c :
       {Case{1.0f, "Speed : 1.00", rose}, Case{1.0f, "Speed : 1.00", held}, Case{1.05f, "Speed : 1.05", rose},
        Case{1.25f, "Speed : 1.25", rose}, Case{1.22f, "Speed : 1.22", held},
        Case{1.22f, "Speed : 1.22", held}, Case{3.456f, "Speed : 3.46", rose}}) {
    SCOPED_TRACE(c.text);
    hud->setSpeedLabel(c.multiplier);
    EXPECT_EQ(hud->getSpeedLabel()->getString(), c.text);
    EXPECT_EQ(hud->getSpeedLabel()->getColor(), c.color);
  }
}

}  // namespace
}  // namespace tumbleroo::test
