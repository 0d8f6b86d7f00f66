#include "engine/primitives/iterate/DeclinationExtend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/iterate/IterateMaps.h"
#include "engine/primitives/warp/WarpMaps.h"

namespace kestrova {
namespace {

constexpr double kSmallestFactor = 0.05;
constexpr double kShadowAtEdge = -150;  // of 256
constexpr double kRightAngle = 90;

struct Sectors {
    int32_t count = 1;
    double width = 360;              // degrees
    std::vector<double> inverseFactor, factor;
};

// The shadow's width in pixels where a neighbour stands `above` higher.
double shadowWidth(double above) { return 2 + 12 * std::min(above, 1.5); }

// The shade at distance E from the centre of a neighbour that stands `above`
// higher beyond an edge ray `degrees` away in angle; 0 when it does not
// stand higher or its shadow does not reach.
double shadeFrom(double above, double E, double degrees) {
    if (!(above > 0)) return 0;
    const double width = shadowWidth(above);
    const double distance = E * std::sin(std::min(degrees, kRightAngle) * kRadiansPerDegree);
    return distance < width ? kShadowAtEdge * (1 - distance / width) : 0;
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
        sectors.count = int32_t(std::ceil(360 / sectors.width));
        sectors.factor.resize(size_t(sectors.count));
        sectors.inverseFactor.resize(size_t(sectors.count));
        for (size_t j = 0; j < size_t(sectors.count); ++j) {
            const double w = 0.3 + 0.7 * (EngineRandom(engine) % 1001) * 0.001;
            sectors.factor[j] = std::max(1 + dose * 0.01 * w, kSmallestFactor);
            sectors.inverseFactor[j] = 1 / sectors.factor[j];
        }
    }
    const Sectors& s = sectors;
    const bool shaded = shadow != 0 && s.count > 1;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const double u = x - cx, v = y - cy;
        const double degrees = TurnsFromTop(u, v) * 360;
        const int32_t j = std::min(int32_t(degrees / s.width), s.count - 1);
        const double f = s.factor[size_t(j)];
        if (shaded) {
            const double E = std::sqrt(u * u + v * v);
            const double intoSector = degrees - j * s.width;
            const double sectorWidth = std::min(s.width, 360 - j * s.width);
            const double before = s.factor[size_t((j + s.count - 1) % s.count)];
            const double after = s.factor[size_t((j + 1) % s.count)];
            const double darkest =
                std::min(shadeFrom(before - f, E, intoSector), shadeFrom(after - f, E, sectorWidth - intoSector));
            shade = int32_t(std::lround(darkest));
        }
        const double inverse = s.inverseFactor[size_t(j)];
        return SourceAt(cx + u * inverse, cy + v * inverse);
    });
}

}  // namespace kestrova
