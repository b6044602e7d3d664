#pragma once
// What the last frame drew with one texture: the alpha of each of its quads, in drawing order.
#include <vector>

namespace eng {
class Texture;
}

namespace tumbleroo::test {

std::vector<int> alphasDrawnWith(const eng::Texture* texture);

}  // namespace tumbleroo::test
