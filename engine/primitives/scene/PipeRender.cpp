#include "engine/primitives/scene/PipeRender.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/scene/SceneShading.h"

namespace kestrova {
namespace {

constexpr int32_t kProfileSteps = 2048;  // across a pipe, rim to rim

// What a pipe looks like at each position across it (v from -1 to 1): how
// far the view is bent (asin, as a share of the half pitch), the light on
// the glass and the white of its highlights.
struct PipeProfile {
    std::array<double, kProfileSteps + 1> bend{}, light{}, gloss{};
};

struct PipeState {
    PipeProfile profile;
    double nx = 0, ny = 1;  // across the pipes
};

PipeProfile MakeProfile() {
    PipeProfile p;
    for (int32_t k = 0; k <= kProfileSteps; ++k) {
        const double v = std::clamp(k * 2.0 / kProfileSteps - 1, -1.0, 1.0);
        const double z = std::sqrt(std::max(1 - v * v, 0.0));
        p.bend[size_t(k)] = std::asin(v) * 2 / std::numbers::pi;
        p.light[size_t(k)] = 0.3 + 0.7 * std::pow(z, 0.7);
        const double shine = (v + 0.4) / 0.14, rim = (v - 0.8) / 0.08;
        p.gloss[size_t(k)] = 0.55 * std::exp(-shine * shine) + 0.15 * std::exp(-rim * rim);
    }
    return p;
}

// Sine and cosine of whole degrees, exact at the quarter turns.
void DegreeSinCos(double degrees, double& s, double& c) {
    const double turned = std::fmod(degrees, 360.0) + (degrees < 0 ? 360.0 : 0.0);
    if (turned == 0 || turned == 360)
        s = 0, c = 1;
    else if (turned == 90)
        s = 1, c = 0;
    else if (turned == 180)
        s = 0, c = -1;
    else if (turned == 270)
        s = -1, c = 0;
    else
        s = std::sin(turned * kRadiansPerDegree), c = std::cos(turned * kRadiansPerDegree);
}

}  // namespace

void PipeRender(ImageEngine& engine, int32_t pipes, int32_t interval, int32_t angle, int32_t position) {
    if (!engine.executing()) {
        RecordStep(engine, PipeRender, kIndependentLineStep, pipes, interval, angle, position);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    PipeState& s = RunState<PipeState>(engine);
    if (c.firstLineOfStep) {
        s.profile = MakeProfile();
        // A picked direction (0 up, 90 left) becomes the axis itself.
        const double picked = PointAngle(engine);
        DegreeSinCos(picked >= 0 ? picked + 90 : double(angle), s.ny, s.nx);
        // The axis runs along (cos, -sin); across it is (sin, cos).
        const double cosine = s.nx;
        s.nx = s.ny;
        s.ny = cosine;
    }
    const double nx = s.nx, ny = s.ny;
    const double extent = std::abs(r.spanX * nx) + std::abs(r.spanY * ny);
    const double count = std::clamp(pipes, 1, 4096);
    const double pitch = std::max(extent / count, 1.0);
    const double gap = std::clamp(interval, 0, 50) * 0.01;
    const double halfPipe = pitch * (1 - gap) / 2;
    const double shift = count / 2 + std::clamp(position, -100, 100) * 0.01;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    int32_t* profileAt = scratch.take<int32_t>(size_t(std::max(c.lineLength, 0)));
    double* cover = scratch.take<double>(size_t(std::max(c.lineLength, 0)));
    if (!points.valid() || !profileAt || !cover) return;
    const PipeProfile& p = s.profile;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const double across = (x - r.halfX) * nx + (y - r.halfY) * ny;
        const double q = across / pitch + shift;
        const double v = halfPipe > 0 ? (q - std::floor(q) - 0.5) * pitch / halfPipe : 2;
        cover[i] = SceneCoverage((1 - std::abs(v)) * halfPipe);
        const int32_t k = int32_t((std::clamp(v, -1.0, 1.0) + 1) * 0.5 * kProfileSteps + 0.5);
        profileAt[i] = k;
        const double bend = p.bend[size_t(k)] * pitch / 2 - std::clamp(v, -1.0, 1.0) * halfPipe;
        points.set(i, std::clamp(x + nx * bend, 0.0, r.spanX) + r.x0, std::clamp(y + ny * bend, 0.0, r.spanY) + r.y0);
    }
    PixelRecord* output = run.lines.output;
    points.read(run.source, output);
    for (int32_t i = 0; i < c.lineLength; ++i) {
        PixelRecord& out = output[i];
        if (cover[i] <= 0) {
            out = kZeroPixel;
            continue;
        }
        const size_t k = size_t(profileAt[i]);
        // The picture's colour at full strength: the paint premultiplies it again.
        const double strength = out.alpha ? 255.0 / out.alpha : 0;
        const SceneRgb seen{out.red * strength, out.green * strength, out.blue * strength};
        ScenePaint(out, seen, p.light[k], p.gloss[k], cover[i] * out.alpha / 255);
    }
}

}  // namespace kestrova
