#pragma once

// The fold, the rounding and the settling of a sample position written for
// line passes that the compiler vectorises: doubles only, no branches, no
// integer conversions on the way. For every position the mapping primitives
// fold (magnitude below 4e18, the range MirrorFolded and FoldPeriod convert
// to int64 in) they give the very bits of MirrorFolded, FoldPeriod and
// TenThousandths, so a lane settled here is settled by SettledBetween too,
// at the same coordinate.

#include <cmath>
#include <cstdint>

#include "engine/core/Positions.h"
#include "engine/primitives/mapping/MappingTrig.h"

// Selecting between values computed in both branches needs the compiler to
// know that computing them raises no trap the program watches for (none is):
// only then does it vectorise the passes. The helpers the passes call carry
// it too, or their selections turn into branches before they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#define KESTROVA_LANE_PASS __attribute__((optimize("no-trapping-math")))
#else
#define KESTROVA_LANE_PASS
#endif

namespace kestrova {

// A sample coordinate a line pass leaves unsettled, in 1/10,000 pixel: no
// rounded position is this far out (TenThousandths holds them within
// +-kLargestTenThousandths).
inline constexpr int32_t kUnsettled = INT32_MIN;

// The largest magnitude a position is folded by integer periods at (beyond,
// FoldPeriod gives no period and the position is not settled).
inline constexpr double kFoldableMagnitude = 4.0e18;

// MirrorFolded(v) for |v| < 4e18: the whole part is trunc(v), exactly what
// the int64 conversion gives, and it is odd where half of it has a fraction.
KESTROVA_LANE_PASS inline double MirrorFoldedLane(double v) {
    const double period = std::trunc(v);
    const double fraction = v - period;
    const bool odd = std::trunc(period * 0.5) * 2 != period;
    return odd ? 1 - fraction : fraction;
}

// TenThousandths(pixels) for a finite position, as a double holding the
// whole number (exact: it stays within the int32 range). The hold is
// std::clamp's, on values rather than references, which the compiler keeps
// in registers.
KESTROVA_LANE_PASS inline double TenThousandthsLane(double pixels) {
    const double units = pixels * 10'000.0;
    const double atLeast = units < -kLargestTenThousandths ? -kLargestTenThousandths : units;
    const double held = kLargestTenThousandths < atLeast ? kLargestTenThousandths : atLeast;
    const double whole = std::trunc(held);
    const double rest = held - whole;
    return whole + (rest >= 0.5 ? 1.0 : 0.0) - (rest <= -0.5 ? 1.0 : 0.0);
}

// The margin to take from a value held within kTrigMargin for the least a
// position that rises with it (factor >= 0) takes, and to add for the
// greatest: v - MarginToward(f) is NearValue::low() of v where the factor f
// rises and high() where it falls, exactly (v - -m is v + m).
KESTROVA_LANE_PASS inline double MarginToward(double factor) { return factor >= 0 ? kTrigMargin : -kTrigMargin; }

// Whether unfolded positions low and high (the least and greatest a
// position takes within its margins) are one: the sum with a large offset
// that most positions carry swallows the margins. SettledBetween then needs
// no more, and the coordinate is low's; false for a position too large to
// fold or NaN. Where the two differ (a few pixels in a thousand), the caller
// settles the pixel as before, one at a time.
KESTROVA_LANE_PASS inline bool SettledLane(double low, double high) { return (std::abs(low) < kFoldableMagnitude) & (low == high); }

// SettledBetween's whole verdict for finite positions rounded without a
// fold: equal positions, or equal coordinates (TenThousandthsLane of each).
KESTROVA_LANE_PASS inline bool SettledLaneUnfolded(double low, double high, double lowCoordinate, double highCoordinate) {
    return (low == high) | (lowCoordinate == highCoordinate);
}

}  // namespace kestrova
