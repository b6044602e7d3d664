#include "hosts/headless/SoakReport.h"

#include <cstdio>

#include "engine/base/Object.h"
#include "engine/platform/SoundEngine.h"
#include "engine/scene/Node.h"
#include "hosts/headless/ResidentMemory.h"

namespace tumbleroo::headless {

void SoakReport::onGameStart(int gamesOver) const {
  if (!every_) return;
  // The headless sound engine records every call; that record is the host's and would grow for
  // ever, hiding what the game itself keeps.
  if (auto* recording = dynamic_cast<eng::RecordingSoundEngine*>(eng::SoundEngine::shared()))
    recording->clear();
  if (gamesOver % *every_ != 0) return;
  std::fprintf(stderr, "tumbleroo-sim: soak games %d nodes %zu objects %zu rss_kb %zu\n", gamesOver,
               eng::Node::liveNodeCount(), eng::Object::liveCount(), residentKiB());
}

}  // namespace tumbleroo::headless
