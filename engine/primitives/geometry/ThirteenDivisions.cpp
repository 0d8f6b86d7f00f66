#include "engine/primitives/geometry/ThirteenDivisions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappedBlocks.h"

namespace kestrova {
namespace {

struct RingTurns {
    std::vector<double> cosines, sines;  // per ring
};

struct RingTurn {
    const double* cosines;
    const double* sines;
    int32_t rings;
    double ringsPerRadius, middleX, middleY;
    const ProcessRegion& region;
};

// The sample positions of a block of pixels: each pixel's ring from its
// radius, then its offset turned by the ring's angle, in passes the compiler
// vectorises. The ring is the whole part of a radius that is never negative,
// taken and held in doubles before its conversion.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void turnedBlock(const RingTurn& t, const LaneBlock& block, int32_t* __restrict xs, int32_t* __restrict ys) {
    alignas(64) double us[kLaneBlock], vs[kLaneBlock];
    alignas(64) int32_t ringOf[kLaneBlock];
    const ProcessRegion& r = t.region;
    const int32_t count = block.count;
    const double middleX = t.middleX, middleY = t.middleY, ringsPerRadius = t.ringsPerRadius;
    const double inverseHalfX = r.inverseHalfX, inverseHalfY = r.inverseHalfY, halfX = r.halfX, halfY = r.halfY;
    const double lastRing = t.rings - 1;
    for (int32_t i = 0; i < count; ++i) {
        const double u = ((block.x + double(i) * block.alongX) - middleX) * inverseHalfX;
        const double v = ((block.y + double(i) * block.alongY) - middleY) * inverseHalfY;
        const double ring = std::trunc(std::sqrt(u * u + v * v) * ringsPerRadius);
        us[i] = u, vs[i] = v;
        ringOf[i] = static_cast<int32_t>(ring < lastRing ? ring : lastRing);
    }
    const double* cosines = t.cosines;
    const double* sines = t.sines;
    for (int32_t i = 0; i < count; ++i) {
        const double c = cosines[ringOf[i]], s = sines[ringOf[i]], u = us[i], v = vs[i];
        xs[i] = SourceAtLane(middleX + (c * u - s * v) * halfX);
        ys[i] = SourceAtLane(middleY + (s * u + c * v) * halfY);
    }
}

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
    // The corners lie at radius sqrt(2) in half extents.
    const RingTurn turn{turns.cosines.data(), turns.sines.data(), rings, rings / std::sqrt(2.0), r.halfX, r.halfY, r};
    SampleMappedBlocks(engine, run.source,
                       [&](const LaneBlock& block, int32_t* xs, int32_t* ys) { turnedBlock(turn, block, xs, ys); });
}

}  // namespace kestrova
