#include "engine/primitives/geometry/StretchPolygon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {

void StretchPolygon(ImageEngine& engine, int32_t multiplier, int32_t corners, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, StretchPolygon, StepShape{1, 0, 1, 1}, multiplier, corners, source);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const double m = multiplier * 0.01;
    const int32_t n = std::clamp(corners, 1, 64);
    const double middleX = r.halfX, middleY = r.halfY;
    const double toU = r.inverseHalfX, toV = r.inverseHalfY;
    SampleMappedLine(engine, MappedPicture(run, source), [&](int32_t x, int32_t y) {
        const double u = (x - middleX) * toU, v = (y - middleY) * toV;
        const double rho2 = u * u + v * v;
        if (rho2 == 0) return SourceAt(middleX, middleY);
        const double rho = std::sqrt(rho2);
        // (-v + i u) / rho is the direction turned so that up lies along the
        // real axis; the real part of its n-th power is cos(n theta).
        const double a = -v / rho, b = u / rho;
        double re = 1, im = 0;
        for (int32_t k = 0; k < n; ++k) {
            const double nextRe = re * a - im * b;
            im = re * b + im * a;
            re = nextRe;
        }
        const double w = (1 + re) * 0.5;
        const double divisor = std::max(1 + m * w * rho, 0.01);
        return SourceAt(middleX + (x - middleX) / divisor, middleY + (y - middleY) / divisor);
    });
}

}  // namespace kestrova
