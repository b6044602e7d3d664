#pragma once
// Counts every heap allocation of the program that links this (it replaces the global operator
// new), so tests and benchmarks can check that steady-state frames allocate nothing.
#include <cstddef>

namespace tumbleroo {

// Allocations since the program started; only differences across a stretch matter.
std::size_t allocationCount();

}  // namespace tumbleroo
