#include "engine/primitives/tile/MirrorTiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"
#include "engine/primitives/tile/ReducedPicture.h"

namespace kestrova {
namespace {

// The picture reduced to one tile's size, and where each column and row of
// the output reads it.
struct MirrorTileTables {
    ReducedPicture tile;
    std::vector<double> sourceX, sourceY;
};

// A source position (pixel centres) on an axis of `length` pixels as the
// position on the reduced axis of `reduced` pixels.
double onReduced(double source, int32_t length, int32_t reduced) {
    if (length <= 0) return 0;
    return std::clamp((source + 0.5) * reduced / length - 0.5, 0.0, double(std::max(reduced - 1, 0)));
}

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
        const int32_t n = std::clamp(division, 1, 256);
        tables.tile.build(run.source, int32_t(std::lround(double(r.width) / n)),
                          int32_t(std::lround(double(r.height) / n)));
        const int32_t w = tables.tile.picture.width, h = tables.tile.picture.height;
        tables.sourceX.assign(size_t(r.width), 0);
        tables.sourceY.assign(size_t(r.height), 0);
        for (int32_t x = 0; x < r.width; ++x)
            tables.sourceX[size_t(x)] =
                onReduced(MirrorTileSource(x, run.centre.centreX, r.width, n, direction != 2), r.width, w);
        for (int32_t y = 0; y < r.height; ++y)
            tables.sourceY[size_t(y)] =
                onReduced(MirrorTileSource(y, run.centre.centreY, r.height, n, direction != 1), r.height, h);
    }
    const double* sx = tables.sourceX.data();
    const double* sy = tables.sourceY.data();
    // The reduced picture lies at the picture's origin: the region's origin is taken back off.
    const double x0 = r.x0, y0 = r.y0;
    SampleMappedLine(engine, tables.tile.picture,
                     [&](int32_t x, int32_t y) { return SourceAt(sx[x] - x0, sy[y] - y0); });
}

}  // namespace kestrova
