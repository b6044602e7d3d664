#include "hosts/replay/GeneratorState.h"

#include <cstdlib>

namespace tumbleroo::replay {

GeneratorState currentGeneratorState() {
  // seed48 is the only way to read the state: it hands back the old one, which goes straight back.
  GeneratorState probe{};
  const unsigned short* old = seed48(probe.data());
  GeneratorState state{old[0], old[1], old[2]};
  setGeneratorState(state);
  return state;
}

void setGeneratorState(const GeneratorState& state) {
  GeneratorState copy = state;
  seed48(copy.data());
}

}  // namespace tumbleroo::replay
