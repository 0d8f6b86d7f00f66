#pragma once

// KESTROVA_VECTOR_LOOPS marks a function whose per-pixel loops the compiler
// vectorises. It is built twice, for the processor baseline and for AVX2, and
// the loader picks the one the machine runs, so one binary runs everywhere
// and uses the wider registers where they exist. Everything the function
// calls is inlined into it (flatten), so that its helpers are built for the
// wider registers too. AVX2 alone brings no fused multiply-add: results are
// the same bits on both.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define KESTROVA_VECTOR_LOOPS __attribute__((target_clones("avx2", "default"), flatten))
#else
#define KESTROVA_VECTOR_LOOPS
#endif

// Marks a vectorised function whose selections between computed values may
// compute both: the compiler vectorises such selections only when told that
// computing them raises no trap the program watches for (none does).
#if defined(__GNUC__) && !defined(__clang__)
#define KESTROVA_NO_TRAPS __attribute__((optimize("no-trapping-math")))
#else
#define KESTROVA_NO_TRAPS
#endif
