#include "engine/primitives/geometry/StretchPolygon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappedBlocks.h"

namespace kestrova {
namespace {

struct PolygonPull {
    double m;  // the pull per half extent along a point
    int32_t corners;
    double middleX, middleY, toU, toV;
};

// The sample positions of a block of pixels, each pixel's arithmetic as it
// would be one at a time, in passes over the block that the compiler
// vectorises. The middle (radius 0) reads itself.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void pulledBlock(const PolygonPull& p, const LaneBlock& block, int32_t* __restrict xs, int32_t* __restrict ys) {
    alignas(64) double dxs[kLaneBlock], dys[kLaneBlock], rhos[kLaneBlock], as[kLaneBlock], bs[kLaneBlock];
    alignas(64) double res[kLaneBlock], ims[kLaneBlock];
    const int32_t count = block.count, corners = p.corners;
    const double middleX = p.middleX, middleY = p.middleY, toU = p.toU, toV = p.toV, m = p.m;
    for (int32_t i = 0; i < count; ++i) {
        const double dx = (block.x + double(i) * block.alongX) - middleX;
        const double dy = (block.y + double(i) * block.alongY) - middleY;
        const double u = dx * toU, v = dy * toV;
        const double rho = std::sqrt(u * u + v * v);
        // (-v + i u) / rho is the direction turned so that up lies along the
        // real axis; the real part of its n-th power is cos(n theta).
        dxs[i] = dx, dys[i] = dy, rhos[i] = rho;
        as[i] = -v / rho, bs[i] = u / rho;
        res[i] = 1, ims[i] = 0;
    }
    for (int32_t k = 0; k < corners; ++k)
        for (int32_t i = 0; i < count; ++i) {
            const double re = res[i], im = ims[i], a = as[i], b = bs[i];
            res[i] = re * a - im * b;
            ims[i] = re * b + im * a;
        }
    for (int32_t i = 0; i < count; ++i) {
        const double w = (1 + res[i]) * 0.5;
        const double pull = 1 + m * w * rhos[i];
        const double divisor = pull < 0.01 ? 0.01 : pull;
        const bool middle = rhos[i] == 0;
        xs[i] = SourceAtLane(middle ? middleX : middleX + dxs[i] / divisor);
        ys[i] = SourceAtLane(middle ? middleY : middleY + dys[i] / divisor);
    }
}

}  // namespace

void StretchPolygon(ImageEngine& engine, int32_t multiplier, int32_t corners, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, StretchPolygon, StepShape{1, 0, 1, 1}, multiplier, corners, source);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const PolygonPull pull{multiplier * 0.01, std::clamp(corners, 1, 64), r.halfX, r.halfY, r.inverseHalfX,
                           r.inverseHalfY};
    SampleMappedBlocks(engine, MappedPicture(run, source),
                       [&](const LaneBlock& block, int32_t* xs, int32_t* ys) { pulledBlock(pull, block, xs, ys); });
}

}  // namespace kestrova
