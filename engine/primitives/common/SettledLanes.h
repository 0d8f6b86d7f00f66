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
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappingTrig.h"

// A function holding such a pass is marked KESTROVA_VECTOR_LOOPS
// KESTROVA_NO_TRAPS, and the helpers it calls carry the no-trap setting and
// always_inline too: under a function's own optimisation settings the
// compiler inlines nothing that lacks them, and a call, or a selection made
// a branch before inlining, keeps the loop from vectorising.

namespace kestrova {

// The pixels a line's passes work at a time: few enough that each pass
// finds the arrays of the one before in the first-level cache.
inline constexpr int32_t kLaneBlock = 256;

// A sample coordinate a line pass leaves unsettled, in 1/10,000 pixel: no
// rounded position is this far out (TenThousandths holds them within
// +-kLargestTenThousandths).
inline constexpr int32_t kUnsettled = INT32_MIN;

// The largest magnitude a position is folded by integer periods at (beyond,
// FoldPeriod gives no period and the position is not settled).
inline constexpr double kFoldableMagnitude = 4.0e18;

// MirrorFolded(v) for every v: the whole part is trunc(v), exactly what the
// int64 conversion gives, and it is odd where half of it has a fraction
// (every double from 2^53 on is even, as fmod finds it; NaN and the
// infinities give NaN as there).
// The conversion turns -0 into 0, and so keeps the sign of a zero fraction
// (-0 folds to -0): adding 0 does the same to trunc's -0.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double MirrorFoldedLane(double v) {
    const double period = std::trunc(v) + 0.0;
    const double fraction = v - period;
    const bool odd = std::trunc(period * 0.5) * 2 != period;
    return odd ? 1 - fraction : fraction;
}

// TenThousandths(pixels) for a finite position, as a double holding the
// whole number (exact: it stays within the int32 range). The hold is
// std::clamp's, on values rather than references, which the compiler keeps
// in registers.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double TenThousandthsLane(double pixels) {
    const double units = pixels * 10'000.0;
    const double atLeast = units < -kLargestTenThousandths ? -kLargestTenThousandths : units;
    const double held = kLargestTenThousandths < atLeast ? kLargestTenThousandths : atLeast;
    const double whole = std::trunc(held);
    const double rest = held - whole;
    return whole + (rest >= 0.5 ? 1.0 : 0.0) - (rest <= -0.5 ? 1.0 : 0.0);
}

// TenThousandths(pixels) for any position, NaN included, as an int32: the
// lane's double converted in a pass that produces integers (a NaN is never
// rounded: its selection gives 0, as TenThousandths does).
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t TenThousandthsInLine(double pixels) {
    return static_cast<int32_t>(pixels == pixels ? TenThousandthsLane(pixels) : 0.0);
}
static_assert(kLargestTenThousandths + 1 <= double(INT32_MAX));

// The margin to take from a value held within kTrigMargin for the least a
// position that rises with it (factor >= 0) takes, and to add for the
// greatest: v - MarginToward(f) is NearValue::low() of v where the factor f
// rises and high() where it falls, exactly (v - -m is v + m).
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double MarginToward(double factor) {
    return factor >= 0 ? kTrigMargin : -kTrigMargin;
}

// Whether unfolded positions low and high (the least and greatest a
// position takes within its margins) are one: the sum with a large offset
// that most positions carry swallows the margins. SettledBetween then needs
// no more, and the coordinate is low's; false for a position too large to
// fold or NaN. Where the two differ (a few pixels in a thousand), the caller
// settles the pixel as before, one at a time.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline bool SettledLane(double low, double high) {
    return (std::abs(low) < kFoldableMagnitude) & (low == high);
}

// SettledBetween's whole verdict for finite positions rounded without a
// fold: equal positions, or equal coordinates (TenThousandthsLane of each).
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline bool SettledLaneUnfolded(double low, double high, double lowCoordinate,
                                                                         double highCoordinate) {
    return (low == high) | (lowCoordinate == highCoordinate);
}

// Whether v lies from 0 to kLargestTenThousandths (false for NaN).
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline bool InLaneRange(double v) {
    return (v >= 0) & (v <= kLargestTenThousandths);
}

// SettledBetween's coordinate, where folded(v) is {FoldPeriod(v),
// TenThousandths(place(MirrorFolded(v)))}, for the unfolded positions low
// and high of a margin's ends where they are one and both low and the
// coordinate lie from 0 to kLargestTenThousandths; -1 elsewhere (the caller
// then settles the pixel with SettledBetween itself). In that range the fold
// needs one whole part (of v's place m in a span of two periods: an m of 1
// or more lies in the odd period and folds back to 2 - m, the same number
// as 1 - (m - 1)), and the rounding no hold and no negative rest.
template <class Place>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t LaneSettledCoordinate(double low, double high, Place&& place) {
    const double m = low - 2 * std::trunc(low * 0.5);
    const double units = place(m >= 1 ? 2 - m : m) * 10'000.0;
    const bool settled = (low == high) & InLaneRange(low) & InLaneRange(units);
    const double whole = std::trunc(units);
    return static_cast<int32_t>(settled ? (units - whole >= 0.5 ? whole + 1 : whole) : -1.0);
}

}  // namespace kestrova
