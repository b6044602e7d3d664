// Drawing a frame's worth of sprites and labels into the draw list: time per frame and heap
// allocations per frame (expected 0 once the draw list has grown to its working size).
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "support/AllocationCounter.h"

namespace {

// A bitmap font with the digits and letters the HUD shows, on a 128 × 128 page.
std::string writeFont(const std::filesystem::path& dir) {
  std::vector<std::uint8_t> page(128 * 128 * 4, 255);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 128;
  image.height = 128;
  image.format = PNG_FORMAT_RGBA;
  // The row stride of 0 makes libpng work it out from the width and format, so the page has to be
  // tightly packed: 128 × 4 bytes a row.
  png_image_write_to_file(&image, (dir / "bench_font.png").c_str(), 0, page.data(), 0, nullptr);
  std::ofstream fnt(dir / "bench_font.fnt");
  fnt << "common lineHeight=32 base=26 scaleW=128 scaleH=128 pages=1\npage id=0 file=\"bench_font.png\"\n";
  for (int c = 32; c < 127; ++c) {
    // Codes map onto an 8 × 8 grid of 16-pixel cells, and codes 64 apart share a cell: '!' (33)
    // and 'a' (97) both land at x=16, y=64. That does no harm here, as the page is one flat
    // colour.
    fnt << "char id=" << c << " x=" << (c % 8) * 16 << " y=" << (c / 8 % 8) * 16
        << " width=14 height=20 xoffset=1 yoffset=6 xadvance=15 page=0\n";
  }
  // The stream closes as the function returns, so the caller gets the path of a font description
  // that is already written out.
  return (dir / "bench_font.fnt").string();
}

// Returns a Ref, which keeps the tree alive when the caller drains the autorelease pool.
eng::Ref<eng::Node> buildFrame(const std::string& fnt) {
  eng::Ref<eng::Node> root = eng::Node::create();
  auto sheet = eng::Ref<eng::Texture>::adopt(
      new eng::Texture(256, 64, std::vector<std::uint8_t>(256 * 64 * 4, 200), "sheet"));
  eng::SpriteBatchNode* lane = eng::SpriteBatchNode::createWithTexture(sheet.get(), 10);
  root->addChild(lane);
  for (int i = 0; i < 50; ++i) {
    eng::Sprite* target = eng::Sprite::createWithTexture(sheet.get(), eng::Rect(180, 0, 50, 60));
    target->setPosition(static_cast<float>(i * 12), 40);
    // These sprites go under the batch node, while the pieces below hang directly from the root,
    // so a frame covers both ways of drawing a sprite.
    lane->addChild(target);
  }
  for (int i = 0; i < 50; ++i) {
    eng::Sprite* piece = eng::Sprite::createWithTexture(sheet.get(), eng::Rect(50, 0, 50, 50));
    piece->setPosition(static_cast<float>(i * 9), 200);
    // Turns run from 0 to 343 degrees and, with the scale, give the pieces transforms that are
    // more than a plain shift.
    piece->setRotation(static_cast<float>(i * 7));
    piece->setScale(0.8f);
    root->addChild(piece);
  }
  root->addChild(eng::LabelBMFont::create("Score : 123450", fnt));
  root->addChild(eng::LabelBMFont::create("Speed : 1.05", fnt));
  root->addChild(eng::LabelBMFont::create("12  Combo", fnt));
  root->addChild(eng::LabelTTF::create("Outstripped the Friend", "regular", 16));
  root->addChild(eng::LabelTTF::create("My Best score", "regular", 12));
  return root;
}

void BM_DrawSpritesAndLabels(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tumbleroo-graphics-bench";
  std::filesystem::create_directories(dir);
  eng::Ref<eng::Node> root = buildFrame(writeFont(dir));
  eng::AutoreleasePool::drain();
  eng::DrawList list;
  eng::RenderState frame;
  frame.list = &list;
  root->visit(frame);  // grows the buffers once
  // Read after the first visit, so that the growth of the buffers stays out of the count per
  // frame.
  const std::size_t before = tumbleroo::allocationCount();
  for (auto _ : state) {
    // Without this the quads of every pass would pile up in the list, and both the time and the
    // counters below would grow with the number of iterations.
    list.clear();
    root->visit(frame);
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["quads"] = static_cast<double>(list.quads().size());
  state.counters["commands"] = static_cast<double>(list.commands().size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(tumbleroo::allocationCount() - before) / static_cast<double>(state.iterations());
  // The font files go last, once nothing is left to draw with them.
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawSpritesAndLabels)->Unit(benchmark::kMicrosecond);

// The HUD's score label takes a new text on every hit.
void BM_TtfLabelNewText(benchmark::State& state) {
  eng::Ref<eng::LabelTTF> label = eng::LabelTTF::create("0", "regular", 16);
  eng::AutoreleasePool::drain();
  int score = 0;
  for (auto _ : state) {
    // Counting up gives "Score : 1", "Score : 2" and so on, so no pass sets the text the label
    // already has.
    label->setString("Score : " + std::to_string(++score));
    // Asking for the size inside the loop brings any layout the label puts off until then into the
    // measured time.
    benchmark::DoNotOptimize(label->getContentSize());
  }
}
BENCHMARK(BM_TtfLabelNewText)->Unit(benchmark::kMicrosecond);

}  // namespace
