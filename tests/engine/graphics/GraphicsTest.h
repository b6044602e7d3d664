#pragma once
// The engine fixture plus an asset directory on the search paths, empty picture and font caches,
// and a draw list to visit nodes into.
#include <string>

#include "engine/graphics/DrawList.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace eng {
class Node;
}

namespace tumbleroo::test {

class GraphicsTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Full path of a file in the asset directory.
  std::string asset(const std::string& name) const { return assets_.file(name); }
  // Visits the node as the root of a frame and returns what it drew.
  const eng::DrawList& draw(eng::Node* node);

 private:
  TempDir assets_;
  eng::DrawList list_;
};

}  // namespace tumbleroo::test
