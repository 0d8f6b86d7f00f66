#include "engine/primitives/geometry/ThirteenDivisions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct RingTurns {
    std::vector<double> cosines, sines;  // per ring
};

}  // namespace

void ThirteenDivisions(ImageEngine& engine, int32_t division) {
    if (!engine.executing()) {
        RecordStep(engine, ThirteenDivisions, StepShape{1, 0, 1, 1}, division);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const int32_t rings = std::clamp(division, 1, 1000);
    RingTurns& turns = RunState<RingTurns>(engine);
    if (run.cursor.firstLineOfStep) {
        turns.cosines.resize(size_t(rings));
        turns.sines.resize(size_t(rings));
        for (int32_t k = 0; k < rings; ++k) {
            const double angle = 2 * std::numbers::pi * k / 13;
            turns.cosines[size_t(k)] = std::cos(angle);
            turns.sines[size_t(k)] = std::sin(angle);
        }
    }
    const double* cosines = turns.cosines.data();
    const double* sines = turns.sines.data();
    const double middleX = r.halfX, middleY = r.halfY;
    // The corners lie at radius sqrt(2) in half extents.
    const double ringsPerRadius = rings / std::sqrt(2.0);
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = (x - middleX) * r.inverseHalfX, v = (y - middleY) * r.inverseHalfY;
        const int32_t k = std::min(int32_t(std::sqrt(u * u + v * v) * ringsPerRadius), rings - 1);
        const double c = cosines[k], s = sines[k];
        return SourceAt(middleX + (c * u - s * v) * r.halfX, middleY + (s * u + c * v) * r.halfY);
    });
}

}  // namespace kestrova
