#include "engine/primitives/iterate/DeclinationExtend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/iterate/IterateMaps.h"

namespace kestrova {
namespace {

constexpr double kSmallestFactor = 0.05;
constexpr double kShadowAtEdge = -150;  // of 256
constexpr double kRightAngle = 90;

struct Sectors {
    int32_t count = 1;
    double width = 360, inverseWidth = 1.0 / 360;  // degrees
    std::vector<double> inverseFactor, factor;
    // Per sector, the directions of its first edge (from the centre, turned
    // clockwise from straight up) and of its last: (sin, -cos) of the angle.
    std::vector<double> firstX, firstY, lastX, lastY;
};

// The shadow's width in pixels where a neighbour stands `above` higher.
double shadowWidth(double above) { return 2 + 12 * std::min(above, 1.5); }

// The shade of a neighbour that stands `above` higher at `distance` pixels
// from their common edge; 0 when it does not stand higher or its shadow does
// not reach.
template <class Distance>
double shadeFrom(double above, Distance&& distance) {
    if (!(above > 0)) return 0;
    const double width = shadowWidth(above), d = distance();
    return d < width ? kShadowAtEdge * (1 - d / width) : 0;
}

// The distance from (u, v) to the edge ray of direction (ex, ey), `degrees`
// away in angle: across the ray within a right angle, else to the centre.
double distanceToEdge(double u, double v, double ex, double ey, double degrees) {
    return degrees < kRightAngle ? std::abs(u * ey - v * ex) : std::sqrt(u * u + v * v);
}

}  // namespace

void DeclinationExtend(ImageEngine& engine, int32_t sectorAngle, int32_t dose, int32_t shadow) {
    if (!engine.executing()) {
        RecordStep(engine, DeclinationExtend, StepShape{1, 0, 1, 1}, sectorAngle, dose, shadow);
        return;
    }
    const RunBlock& run = engine.run;
    Sectors& sectors = RunState<Sectors>(engine);
    if (run.cursor.firstLineOfStep) {
        sectors.width = std::clamp(sectorAngle, 1, 360);
        sectors.inverseWidth = 1 / sectors.width;
        sectors.count = int32_t(std::ceil(360 / sectors.width));
        sectors.factor.resize(size_t(sectors.count));
        sectors.inverseFactor.resize(size_t(sectors.count));
        for (size_t j = 0; j < size_t(sectors.count); ++j) {
            const double w = 0.3 + 0.7 * (EngineRandom(engine) % 1001) * 0.001;
            sectors.factor[j] = std::max(1 + dose * 0.01 * w, kSmallestFactor);
            sectors.inverseFactor[j] = 1 / sectors.factor[j];
        }
        for (auto* edge : {&sectors.firstX, &sectors.firstY, &sectors.lastX, &sectors.lastY})
            edge->resize(size_t(sectors.count));
        for (size_t j = 0; j < size_t(sectors.count); ++j) {
            const double first = double(j) * sectors.width * kRadiansPerDegree;
            const double last = std::min(double(j + 1) * sectors.width, 360.0) * kRadiansPerDegree;
            sectors.firstX[j] = std::sin(first);
            sectors.firstY[j] = -std::cos(first);
            sectors.lastX[j] = std::sin(last);
            sectors.lastY[j] = -std::cos(last);
        }
    }
    const Sectors& s = sectors;
    const bool shaded = shadow != 0 && s.count > 1;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const double u = x - cx, v = y - cy;
        const double degrees = TurnsFromTop(u, v) * 360;
        const int32_t j = std::min(int32_t(degrees * s.inverseWidth), s.count - 1);
        const size_t k = size_t(j);
        const double f = s.factor[k];
        if (shaded) {
            const double intoSector = degrees - j * s.width;
            const double sectorWidth = std::min(s.width, 360 - j * s.width);
            const double before = s.factor[size_t((j + s.count - 1) % s.count)];
            const double after = s.factor[size_t((j + 1) % s.count)];
            const double darkest = std::min(
                shadeFrom(before - f, [&] { return distanceToEdge(u, v, s.firstX[k], s.firstY[k], intoSector); }),
                shadeFrom(after - f,
                          [&] { return distanceToEdge(u, v, s.lastX[k], s.lastY[k], sectorWidth - intoSector); }));
            shade = int32_t(std::lround(darkest));
        }
        const double inverse = s.inverseFactor[size_t(j)];
        return SourceAt(cx + u * inverse, cy + v * inverse);
    });
}

}  // namespace kestrova
