/*
 * Walks the director's draw list and collects alphas from the quad commands that use the given
 * texture.
 */
#include "tests/support/DrawnAlphas.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Director.h"

namespace tumbleroo::test {

std::vector<int> alphasDrawnWith(const eng::Texture* texture) {
  const eng::DrawList& list = eng::Director::shared()->getDrawList();
  std::vector<int> alphas;
  for (const eng::DrawCommand& command : list.commands()) {
    if (command.kind != eng::DrawCommand::Kind::Quads || command.texture != texture) continue;
    // A command covers a run of quads: first 4, count 3 reads quads 4, 5 and 6. Vertex 0 stands
    // for the whole quad.
    for (std::uint32_t i = command.first; i < command.first + command.count; ++i) {
      alphas.push_back(list.quads()[i].v[0].color.a);
    }
  }
  return alphas;
}

}  // namespace tumbleroo::test
