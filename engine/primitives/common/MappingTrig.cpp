#include "engine/primitives/common/MappingTrig.h"

#include "engine/core/VectorLoops.h"

namespace kestrova {

// The steps of BoundedSinCos and BoundedAtan2, with every division computed
// and every case chosen by selection.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void BoundedSinCosLine(const double* angles, int32_t n, double* sines, double* cosines, uint8_t* bounded) {
    using namespace bounded_trig_detail;
    constexpr double kQuarterHigh = 1.57079632673412561417e+00;
    constexpr double kQuarterLow = 6.07710050650619224932e-11;
    for (int32_t i = 0; i < n; ++i) {
        const double a = angles[i];
        const bool inRange = std::abs(a) < 100'000.0;  // false for NaN
        const double held = inRange ? a : 0.0;
        const double quarters = roundedWhole(held * (2 / std::numbers::pi));
        const double r = (held - quarters * kQuarterHigh) - quarters * kQuarterLow;
        double s, c;
        sinCosReduced(r, s, c);
        // Quarter q turns (s, c) into (c, -s), (-s, -c) or (-c, s).
        const int32_t q = static_cast<int32_t>(quarters);
        const bool odd = (q & 1) != 0;
        const double sine = odd ? c : s, cosine = odd ? s : c;
        sines[i] = (q & 2) != 0 ? -sine : sine;
        cosines[i] = ((q + 1) & 2) != 0 ? -cosine : cosine;
        bounded[i] = inRange;
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void BoundedAtan2Line(const double* ys, const double* xs, int32_t n, double* angles, uint8_t* bounded) {
    using namespace bounded_trig_detail;
    constexpr double kPi = std::numbers::pi;
    for (int32_t i = 0; i < n; ++i) {
        const double x = xs[i], y = ys[i];
        const double ax = std::abs(x), ay = std::abs(y);
        const bool usable = ax > 1e-150 && ay > 1e-150 && ax < 1e150 && ay < 1e150;
        const bool steep = ay > ax;
        const double ratio = (steep ? ax : ay) / (steep ? ay : ax);
        const double t = usable ? ratio : 0.5;  // 0 < t <= 1
        // Beyond tan(pi / 8): atan t = pi / 4 + atan((t - 1) / (t + 1)).
        const bool far = t > 0.41421356237309503;
        const double folded = (t - 1) / (t + 1);
        double r = (far ? kPi / 4 : 0.0) + atanReduced(far ? folded : t);
        r = steep ? kPi / 2 - r : r;
        r = x < 0 ? kPi - r : r;
        angles[i] = y < 0 ? -r : r;
        bounded[i] = usable;
    }
}

}  // namespace kestrova
