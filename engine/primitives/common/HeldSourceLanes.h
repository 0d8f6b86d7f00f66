#pragma once

// SourceAt and HeldSource for line passes the compiler vectorises: the same
// holds written as selections on doubles, and the rounding of TenThousandths
// for the positions they leave, so that a lane gives the very coordinate the
// per-pixel forms give.

#include <cmath>
#include <cstdint>

#include "engine/core/Dib.h"
#include "engine/core/Positions.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {

// SourceAt's coordinate of a position in pixels, in 1/10,000 pixel. Held
// within 100,000 pixels, the position never meets TenThousandths' own hold.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t SourceAtLane(double v) {
    const double held = v > 100'000 ? 100'000.0 : v < -100'000 ? -100'000.0 : v;
    const double units = held * 10'000.0;
    const double whole = std::trunc(units);
    const double rest = units - whole;
    const double rounded = whole + (rest >= 0.5 ? 1.0 : 0.0) - (rest <= -0.5 ? 1.0 : 0.0);
    return static_cast<int32_t>(units == units ? rounded : 0.0);
}
static_assert(100'000 * 10'000.0 < kLargestTenThousandths);

// v held on the picture (0 to span) as HeldSource holds it: std::clamp's
// own selections, std::min(std::max(v, 0), span).
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double OnPictureLane(double v, double span) {
    const double atLeast = v < 0 ? 0.0 : v;
    return span < atLeast ? span : atLeast;
}

// HeldSource's coordinate along a side of a picture's span, in 1/10,000
// pixel. Held on a picture a coordinate (NaN aside) lies from 0 to
// kMaxPictureSide, where SourceAt holds nothing and TenThousandths meets
// neither its hold nor a negative rest: what is left of the rounding is the
// whole part and the half up.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t HeldSourceLane(double v, double span) {
    const double units = OnPictureLane(v, span) * 10'000.0;
    const double whole = std::trunc(units);
    const double rounded = whole + (units - whole >= 0.5 ? 1.0 : 0.0);
    return static_cast<int32_t>(units == units ? rounded : 0.0);
}
static_assert(kMaxPictureSide * 10'000.0 < kLargestTenThousandths && kMaxPictureSide < 100'000);

// SourceAt's coordinate of a column or row of a picture (a whole number
// from 0 to kMaxPictureSide), where SourceAt holds nothing and
// TenThousandths rounds nothing: the column times 10,000, exactly.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t PixelSourceLane(double column) {
    return static_cast<int32_t>(column * 10'000.0);
}

}  // namespace kestrova
