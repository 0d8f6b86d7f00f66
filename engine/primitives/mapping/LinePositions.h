#pragma once

// Helpers for the line passes of the mapping primitives: loops over a whole
// line of positions that the compiler vectorises (see KESTROVA_VECTOR_LOOPS).

#include <algorithm>
#include <cstdint>

#include "engine/core/Positions.h"

// A line pass computes values that a selection may discard and converts
// doubles to integers; none of that traps the program, and the compiler must
// know so to vectorise the pass: the function that holds the loop says so.
#if defined(__GNUC__) && !defined(__clang__)
#define KESTROVA_NO_TRAPS_IN_LINE __attribute__((optimize("no-trapping-math")))
#else
#define KESTROVA_NO_TRAPS_IN_LINE
#endif

namespace kestrova {

// TenThousandths with the whole part converted in 32 bits, which hold every
// held position: the same value, in steps that a vectorised loop keeps in
// vector registers (AVX2 has no 64-bit conversion).
inline int32_t TenThousandthsInLine(double pixels) {
    const double units = pixels * 10'000.0;
    const double held = units != units ? 0.0 : std::clamp(units, -kLargestTenThousandths, kLargestTenThousandths);
    const int32_t whole = static_cast<int32_t>(held);
    const double rest = held - static_cast<double>(whole);
    return whole + (rest >= 0.5) - (rest <= -0.5);
}
static_assert(kLargestTenThousandths + 1 <= double(INT32_MAX));

}  // namespace kestrova
