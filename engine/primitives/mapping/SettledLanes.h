#pragma once

// SettledBetween for a whole line in one pass of branch-free steps that the
// compiler vectorises, for the pixels whose margin the unfolded position
// swallows: MirrorFolded and TenThousandths of a position from 0 to
// kLargestTenThousandths in doubles alone (the vector units lack int64
// conversions, and a conversion the compiler cannot prove in range keeps it
// from vectorising). They give those functions' results exactly there; the
// other pixels, a position outside that range, or NaN, are settled the long
// way.

#include <cmath>
#include <cstdint>

#include "engine/core/Positions.h"

// Selecting between computed values needs the compiler to know that
// computing them raises no trap the program watches for (none is): only then
// does it vectorise the loops.
#if defined(__GNUC__) && !defined(__clang__)
#define KESTROVA_NO_TRAPS __attribute__((optimize("no-trapping-math")))
#else
#define KESTROVA_NO_TRAPS
#endif

namespace kestrova {

// The pixels a line's passes work at a time: few enough that each pass
// finds the arrays of the one before in the first-level cache.
inline constexpr int32_t kLaneBlock = 256;

// Whether v lies where the steps below hold: 0 <= v <= kLargestTenThousandths
// (false for NaN).
inline bool InLaneRange(double v) { return v >= 0 && v <= kLargestTenThousandths; }

// The whole part of v for 0 <= v < 2^52 (std::trunc, and the int64
// conversion MirrorFolded and TenThousandths make): adding 2^52 rounds v to
// the nearest whole number, one too many where it rounded up.
inline double LaneWholePart(double v) {
    constexpr double kTwoToThe52 = 4503599627370496.0;
    const double nearest = (v + kTwoToThe52) - kTwoToThe52;
    return nearest > v ? nearest - 1 : nearest;
}

// MirrorFolded(v) for v in the lanes' range, from v's place m in a span of
// two periods: v less twice the whole part of v / 2, exact. An m of 1 or
// more lies in the odd period, whose fraction m - 1 (exact) folds back to
// 1 - (m - 1), the same number as 2 - m and so rounded alike.
inline double LaneMirrorFolded(double v) {
    const double m = v - 2 * LaneWholePart(v * 0.5);
    return m >= 1 ? 2 - m : m;
}

// TenThousandths of a position already in 1/10,000 pixel (pixels * 10,000),
// for units in the lanes' range, as a whole double: the clamp does nothing
// there and the rest after the whole part is not negative.
inline double LaneTenThousandths(double units) {
    const double whole = LaneWholePart(units);
    return units - whole >= 0.5 ? whole + 1 : whole;
}

// SettledBetween's coordinate for the unfolded positions low and high of
// the ends of a margin where they are equal, as the sum with a large offset
// that most positions carry makes them, and in the lanes' range, where
// folded(v) is {FoldPeriod(v), TenThousandths(place(MirrorFolded(v)))}: the
// coordinate there, -1 elsewhere (the caller then settles the pixel with
// SettledBetween itself). Doubles but for the result, so that a loop of
// them runs four pixels to an AVX2 register.
template <class Place>
int32_t LaneSettledCoordinate(double low, double high, Place&& place) {
    const double units = place(LaneMirrorFolded(low)) * 10'000.0;
    const bool settled = (low == high) & InLaneRange(low) & InLaneRange(units);
    return static_cast<int32_t>(settled ? LaneTenThousandths(units) : -1.0);
}

}  // namespace kestrova
