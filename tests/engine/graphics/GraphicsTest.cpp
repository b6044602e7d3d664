#include "tests/engine/graphics/GraphicsTest.h"

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

namespace tumbleroo::test {

void GraphicsTest::SetUp() {
  EngineTest::SetUp();
  eng::FileUtils::shared()->addSearchPath(assets_.path());
  // The game switches the missing-file notice off; with it off, what is logged is ours alone.
  eng::FileUtils::shared()->setPopupNotify(false);
  eng::TextureCache::shared()->removeAllTextures();
  eng::LabelBMFont::purgeCachedData();
}

void GraphicsTest::TearDown() {
  eng::TextureCache::shared()->removeAllTextures();
  eng::LabelBMFont::purgeCachedData();
  EngineTest::TearDown();
}

const eng::DrawList& GraphicsTest::draw(eng::Node* node) {
  list_.clear();
  eng::RenderState root;
  root.list = &list_;
  node->visit(root);
  return list_;
}

}  // namespace tumbleroo::test
