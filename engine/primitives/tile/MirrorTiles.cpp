#include "engine/primitives/tile/MirrorTiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct MirrorTileTables {
    std::vector<double> sourceX, sourceY;
};

}  // namespace

double MirrorTileSource(double at, double centre, int32_t length, int32_t division, bool mirror) {
    const int32_t n = std::clamp(division, 1, 256);
    if (length <= 0) return 0;
    const double tile = double(length) / n;
    // Edge coordinates: the grid's middle on the centre's pixel middle.
    const double g = (at + 0.5) - (centre + 0.5) + length / 2.0;
    const double k = std::floor(g / tile);
    double t = g - k * tile;
    if (mirror && std::fmod(std::abs(k), 2.0) == 1) t = tile - t;
    return std::clamp(t * n - 0.5, 0.0, double(length - 1));
}

void MirrorTiles(ImageEngine& engine, int32_t division, int32_t direction) {
    if (!engine.executing()) {
        RecordStep(engine, MirrorTiles, StepShape{1, 0, 1, 1}, division, direction);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    MirrorTileTables& tables = RunState<MirrorTileTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.sourceX.assign(size_t(r.width), 0);
        tables.sourceY.assign(size_t(r.height), 0);
        for (int32_t x = 0; x < r.width; ++x)
            tables.sourceX[size_t(x)] = MirrorTileSource(x, run.centre.centreX, r.width, division, direction != 2);
        for (int32_t y = 0; y < r.height; ++y)
            tables.sourceY[size_t(y)] = MirrorTileSource(y, run.centre.centreY, r.height, division, direction != 1);
    }
    const double* sx = tables.sourceX.data();
    const double* sy = tables.sourceY.data();
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) { return SourceAt(sx[x], sy[y]); });
}

}  // namespace kestrova
