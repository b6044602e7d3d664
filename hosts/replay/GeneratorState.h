#pragma once
// The C library's 48-bit generator (the game's lrand48) as a recording keeps it.
#include <array>

namespace tumbleroo::replay {

using GeneratorState = std::array<unsigned short, 3>;  // seed48 order: low word first

// The state now, left as it is (the untouched default reads as all zero).
GeneratorState currentGeneratorState();
// The generator continues from `state`, as it would have from there.
void setGeneratorState(const GeneratorState& state);

}  // namespace tumbleroo::replay
