#pragma once
// Marks a function whose loops run over many floats: on x86-64 it is built twice, for AVX2
// (picked at start-up where the processor has it) and for the baseline every x86-64 runs.
// Neither build contracts multiplies and adds into one rounding, so both give the same bits.
// Elsewhere (WebAssembly, ARM) there is one build for the target. GCC only: clang 14 names the
// dispatching symbol apart from the function, so calls from other files do not link.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__)
#define ENG_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ENG_VECTOR_CLONES
#endif
