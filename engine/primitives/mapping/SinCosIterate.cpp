#include "engine/primitives/mapping/SinCosIterate.h"

#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"

namespace kestrova {
namespace {

constexpr double kTurn = 360 * kRadiansPerDegree;

}  // namespace

void BuildSinCosTables(SinCosTables& t, const ProcessRegion& region, const CentreGeometry& centre, int32_t type,
                       int32_t k) {
    t.type = type;
    t.k = k;
    const size_t width = size_t(region.width), height = size_t(region.height);
    t.nx.resize(width);
    t.sinTnx.resize(width);
    t.tanNx.resize(width);
    t.sinKV.resize(width);
    for (size_t x = 0; x < width; ++x) {
        const double nx = (double(x) - centre.centreX) * region.inverseHalfX;
        t.nx[x] = nx;
        t.sinTnx[x] = std::sin(kTurn * nx);
        t.tanNx[x] = std::tan(nx) * kTurn;
        t.sinKV[x] = std::sin(k * t.tanNx[x]);
    }
    t.ny.resize(height);
    t.cosTny.resize(height);
    t.tanNy.resize(height);
    t.cosKW.resize(height);
    for (size_t y = 0; y < height; ++y) {
        const double ny = (double(y) - centre.centreY) * region.inverseHalfY;
        t.ny[y] = ny;
        t.cosTny[y] = std::cos(kTurn * ny);
        t.tanNy[y] = std::tan(ny) * kTurn;
        t.cosKW[y] = std::cos(k * t.tanNy[y]);
    }
}

void SinCosSource(const SinCosTables& t, const ProcessRegion& region, const CentreGeometry& centre, int32_t x,
                  int32_t y, double& X, double& Y) {
    const size_t column = size_t(x), row = size_t(y);
    const double nx = t.nx[column], ny = t.ny[row];
    const double c = t.cosTny[row], s = t.sinTnx[column];
    double sinKV, cosKW;
    if (t.type == 5) {
        sinKV = t.sinKV[column];
        cosKW = t.cosKW[row];
    } else if (t.type == 6) {
        const double o = (c * ny + s * nx) * kTurn, tt = (s * ny + c * nx) * kTurn;
        const double W = 0.75 * t.tanNy[row] + 0.25 * o;
        const double V = 0.75 * t.tanNx[column] + 0.25 * tt;
        sinKV = std::sin(t.k * V);
        cosKW = std::cos(t.k * W);
    } else {
        // The other types make V and W the same angle: its sine and cosine
        // come from one call.
        double V;
        switch (t.type) {
            case 1: V = (c * ny + s * nx) * kTurn / 2; break;
            case 2: V = (s * ny + c * nx) * kTurn / 2; break;
            case 3: {
                const double o = (c * ny + s * nx) * kTurn, tt = (s * ny + c * nx) * kTurn;
                V = std::sqrt(std::abs(o) + std::abs(tt)) * 360 * 0.25 * kRadiansPerDegree;
                break;
            }
            case 4: {
                const double o = (c * ny + s * nx) * kTurn, tt = (s * ny + c * nx) * kTurn;
                V = std::atan2(tt, o) * 360 * 0.25 * kRadiansPerDegree;
                break;
            }
            default: V = std::sqrt(nx * nx + ny * ny) * kTurn; break;
        }
        const double angle = t.k * V;
        sinKV = std::sin(angle);
        cosKW = std::cos(angle);
    }
    const double u = (sinKV * nx * region.halfX + centre.centreX + region.spanX * 10000) * region.inverseSpanX;
    const double v = (cosKW * ny * region.halfY + centre.centreY + region.spanY * 10000) * region.inverseSpanY;
    X = region.spanX * MirrorFolded(u);
    Y = region.spanY * MirrorFolded(v);
}

void SinCosIterate(ImageEngine& engine, int32_t type, int32_t k) {
    if (!engine.executing()) {
        RecordStep(engine, SinCosIterate, StepShape{1, 0, 1, 1}, type, k);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    SinCosTables& tables = RunState<SinCosTables>(engine);
    if (c.firstLineOfStep) BuildSinCosTables(tables, region, run.centre, type, k);
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    if (!points.valid()) return;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        double X, Y;
        SinCosSource(tables, region, run.centre, x, y, X, Y);
        // Rounded to the nearest 1/10,000 pixel: truncating would put the
        // centre's own sample a hair before it, mixing in 1/256 of the pixel
        // on its left (and above).
        points.set(i, X + region.x0, Y + region.y0);
    }
    points.read(run.source, run.lines.output);
}

}  // namespace kestrova
