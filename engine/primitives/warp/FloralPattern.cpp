#include "engine/primitives/warp/FloralPattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {

double PetalCosine(double u, double v, int32_t n) {
    const double length = std::sqrt(u * u + v * v);
    if (!(length > 0)) return 1;
    // cos((k + 1) t) = 2 cos t cos(k t) - cos((k - 1) t).
    const double c = u / length;
    double previous = 1, current = c;
    if (n <= 0) return 1;
    for (int32_t k = 1; k < n; ++k) {
        const double next = 2 * c * current - previous;
        previous = current;
        current = next;
    }
    return current;
}

void FloralPattern(ImageEngine& engine, int32_t division, int32_t magnification, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, FloralPattern, StepShape{1, 0, 1, 1}, division, magnification, dose);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const int32_t petals = 4 * std::clamp(division, 1, 4);
    const double zoom = 100.0 / std::clamp(magnification, 10, 1000);
    const double swell = std::clamp(dose, 0, 100) / 200.0;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        const double factor = zoom * (1 + swell * PetalCosine(u, v, petals));
        return HeldSource(r, cx + factor * u, cy + factor * v);
    });
}

}  // namespace kestrova
