/*
 * Cuts the picture round the effect centre into sectors that turn and zoom their contents by
 * alternate amounts. On a step's first line the per-sector turn-and-zoom pairs go into the run
 * state. Each line then finds its pixels' angles and picks their sectors with RadialSector. It
 * samples the source at each turned and zoomed offset folded back into the picture, then shades
 * the result across each sector.
 */
#include "engine/primitives/warp/RadialDivision.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/warp/FoldedSource.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

int32_t heldDivision(int32_t division) { return std::clamp(division, 2, 360); }

// Per sector: the turn-and-zoom (a, b) of its source offsets, as RadialWarp's.
struct RadialDivisionTables {
    std::vector<double> as, bs;
};

}  // namespace

int32_t RadialSector(double angle, int32_t division, double& across) {
    const int32_t n = heldDivision(division);
    // Measured clockwise from straight up (y runs down the picture).
    double turn = (angle + kPi / 2) / (2 * kPi);
    turn -= std::floor(turn);
    if (!(turn >= 0 && turn < 1)) turn = 0;
    const double at = turn * n;
    // A NaN angle has fallen to sector 0 above; the min keeps a product that rounds up to n inside
    // the last sector.
    const int32_t k = std::min(int32_t(at), n - 1);
    across = at - k;
    return k;
}

void RadialDivision(ImageEngine& engine, int32_t division, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, RadialDivision, StepShape{1, 0, 1, 1}, division, dose);
        return;
    }
    const RunBlock& run = engine.run;
    const int32_t n = heldDivision(division);
    const double strength = std::clamp(dose, 0, 100) / 100.0;
    RadialDivisionTables& tables = RunState<RadialDivisionTables>(engine);
    if (run.cursor.firstLineOfStep) {
        tables.as.assign(size_t(n), 1);
        tables.bs.assign(size_t(n), 0);
        for (int32_t k = 0; k < n; ++k) {
            const double sign = k % 2 ? -1 : 1;
            // Even sectors turn forward and grow, odd ones turn back and shrink. At division 4 and
            // dose 100, sector 0 turns by pi/4 at zoom 1.2 and sector 1 by -pi/4 at 0.8.
            const double turn = sign * strength * kPi / n, zoom = 1 + sign * strength * 0.2;
            tables.as[size_t(k)] = zoom * std::cos(turn);
            tables.bs[size_t(k)] = zoom * std::sin(turn);
        }
    }
    const RadialDivisionTables& t = tables;
    const ExecutionCursor& c = run.cursor;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // The line's angles first, in one pass.
    LineScratch scratch(engine.arena);
    const size_t length = size_t(std::max(c.lineLength, 0));
    double* us = scratch.take<double>(length);
    double* vs = scratch.take<double>(length);
    double* angles = scratch.take<double>(length);
    uint8_t* bounded = scratch.take<uint8_t>(length);
    // Without the scratch room the line is left as it stands.
    if (!us || !vs || !angles || !bounded) return;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        us[i] = x - cx;
        vs[i] = y - cy;
    }
    BoundedAtan2Line(vs, us, c.lineLength, angles, bounded);
    for (int32_t i = 0; i < c.lineLength; ++i)
        if (!bounded[i]) angles[i] = std::atan2(vs[i], us[i]);
    SamplePoints points(scratch, c.lineLength);
    int16_t* shades = scratch.take<int16_t>(length);
    if (!points.valid() || !shades) return;
    const double light = std::floor(strength * 60 + 0.5);
    const ProcessRegion& r = run.region;
    const double originX = r.x0, originY = r.y0;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        double across;
        const int32_t k = RadialSector(angles[i], n, across);
        const double u = us[i], v = vs[i], a = t.as[size_t(k)], b = t.bs[size_t(k)];
        // The shade falls across a sector from +light at its start to -light at its end; dose 100
        // makes light 60, so across 0.25 gives 30.
        shades[i] = int16_t(std::floor((0.5 - across) * 2 * light + 0.5));
        // The offset (u, v) is turned and scaled by (a, b). A source past an edge is folded back
        // mirrored, so the picture stays filled.
        points.set(i, originX + FoldedInto(cx + a * u - b * v, r.spanX),
                   originY + FoldedInto(cy + b * u + a * v, r.spanY));
    }
    PixelRecord* line = run.lines.output;
    points.read(run.source, line);
    // Shading comes after the read, which overwrites the line; luma is worked out again from the
    // shaded channels.
    for (int32_t i = 0; i < c.lineLength; ++i) {
        PixelRecord& px = line[i];
        px.red = ShadedChannel(px.red, shades[i]);
        px.green = ShadedChannel(px.green, shades[i]);
        px.blue = ShadedChannel(px.blue, shades[i]);
        px.luma = lumaOf(px);
    }
}

}  // namespace kestrova
