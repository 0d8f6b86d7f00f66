#include "engine/primitives/warp/FisheyeMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/RadialLanes.h"

namespace kestrova {
namespace {

constexpr double kWidestView = 1.3962634015954636;  // 80 degrees in radians

// The radius on the picture of a ray at angle t off the axis, and back.
double projected(double t, int32_t projection) {
    switch (projection) {
        case 1: return 2 * std::tan(t / 2);
        case 2: return 2 * std::sin(t / 2);
        case 3: return std::sin(t);
        default: return t;
    }
}
double rayAngle(double radius, int32_t projection) {
    switch (projection) {
        case 1: return 2 * std::atan(radius / 2);
        case 2: return 2 * std::asin(std::min(radius / 2, 1.0));
        case 3: return std::asin(std::min(radius, 1.0));
        default: return radius;
    }
}

struct FisheyeTables {
    RadialWarp warp;
    double scaleX, scaleY;
};

// The sources of a block of pixels in 1/10,000 pixel: the pixel at offset
// (u, v) from the centre reads (a u, a v) from it, a from the table at its
// distance with the half extents at 1.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void fisheyeSources(const FisheyeTables& tables, const RadialBlock& block, int32_t* xs, int32_t* ys) {
    const RadialBlock b = block;
    const double scaleX = tables.scaleX, scaleY = tables.scaleY;
    int32_t entries[kLaneBlock];
    double distances[kLaneBlock], fractions[kLaneBlock], as[kLaneBlock], bs[kLaneBlock];
    for (int32_t i = 0; i < b.count; ++i) {
        const double ex = b.across(i) * scaleX, ey = b.down(i) * scaleY;
        distances[i] = std::sqrt(ex * ex + ey * ey);
    }
    tables.warp.atLanes(distances, b.count, entries, fractions, as, bs);
    for (int32_t i = 0; i < b.count; ++i) {
        xs[i] = SourceAtLane(b.cx + as[i] * b.across(i));
        ys[i] = SourceAtLane(b.cy + as[i] * b.down(i));
    }
}

}  // namespace

double FisheyeSourceDistance(double E, int32_t dose, int32_t projection) {
    const double view = std::clamp(dose, 0, 100) * 0.01 * kWidestView;
    if (view < 1e-6) return E;
    // A scene point at distance tan(t) / tan(view) lies on the ray at angle
    // t, which the lens lays at radius projected(t) / projected(view).
    const double t = rayAngle(E * projected(view, projection), projection);
    return std::tan(t) / std::tan(view);
}

void FisheyeMap(ImageEngine& engine, int32_t dose, int32_t flags) {
    if (!engine.executing()) {
        RecordStep(engine, FisheyeMap, StepShape{1, 0, 1, 1}, dose, flags);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    FisheyeTables& tables = RunState<FisheyeTables>(engine);
    const int32_t projection = flags & 3;
    if (run.cursor.firstLineOfStep) {
        tables.warp.build(1, 4096, [&](double E) {
            const double ratio = E > 0 ? FisheyeSourceDistance(E, dose, projection) / E
                                       : FisheyeSourceDistance(1e-6, dose, projection) / 1e-6;
            return std::pair{ratio, 0.0};
        });
        tables.scaleX = 1 / std::max(r.halfX, 0.5);
        tables.scaleY = 1 / std::max(r.halfY, 0.5);
    }
    const FisheyeTables& t = tables;
    const bool opaqueOnly = (flags >> 30 & 1) != 0;
    const ImageDescriptor& source = run.source;
    SampleRadialLine(engine, source, [&](const RadialBlock& block, int32_t* xs, int32_t* ys) {
        fisheyeSources(t, block, xs, ys);
        if (!opaqueOnly) return;
        // Transparent pixels stay where they are.
        for (int32_t i = 0; i < block.count; ++i) {
            const int32_t x = int32_t(block.column(i)), y = int32_t(block.row(i));
            if ((source.at(r.x0 + x, r.y0 + y) >> 24) != 0) continue;
            const SourcePosition p = SourceAt(x, y);
            xs[i] = p.x, ys[i] = p.y;
        }
    });
}

}  // namespace kestrova
