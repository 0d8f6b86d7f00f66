#pragma once

// SourceAt and HeldSource for line passes the compiler vectorises: the same
// holds written as selections on doubles, and the rounding of TenThousandths
// for the positions they leave, so that a lane gives the very coordinate
// the per-pixel forms give.

#include <cmath>
#include <cstdint>

#include "engine/core/VectorLoops.h"

namespace kestrova {

// TenThousandths of a position held within 100,000 pixels (or NaN): whole
// units plus one for a rest of a half or more, away from zero, NaN read as
// 0. Such a position is far inside the range TenThousandths holds
// positions to, so no hold is needed here.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t HeldTenThousandthsInLine(double held) {
    const double units = held * 10'000.0;
    const double whole = std::trunc(units);
    const double rest = units - whole;
    const double rounded = whole + (rest >= 0.5 ? 1.0 : 0.0) - (rest <= -0.5 ? 1.0 : 0.0);
    return static_cast<int32_t>(units == units ? rounded : 0.0);
}

// SourceAt's coordinate of a position v in pixels, in 1/10,000 pixel: held
// 100,000 pixels out, NaN read as 0.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t SourceCoordinateInLine(double v) {
    return HeldTenThousandthsInLine(v > 100'000 ? 100'000.0 : v < -100'000 ? -100'000.0 : v);
}

// v held on the picture (0 to span) as HeldSource holds it: std::clamp's
// own selections.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline double OnPictureLane(double v, double span) {
    return v < 0.0 ? 0.0 : span < v ? span : v;
}

// HeldSource's coordinate of v, in 1/10,000 pixel: on the picture it is
// not negative, so SourceAt's hold has only its far end to apply.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t HeldCoordinateInLine(double v, double span) {
    const double onPicture = OnPictureLane(v, span);
    return HeldTenThousandthsInLine(onPicture > 100'000 ? 100'000.0 : onPicture);
}

}  // namespace kestrova
