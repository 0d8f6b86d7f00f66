#include "engine/primitives/frame/LargeFormatPhoto.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"

namespace kestrova {
namespace {

// The print's paper and its shadow.
constexpr PixelRecord kPaper{246, 248, 250, 255, 248, 1, {0, 0}};
constexpr double kShadowAlpha = 120;

// The print laid out for the run: its turn, its scale from the picture, and
// its half extents (picture and paper) about the middle, in pixels.
struct PrintLayout {
    double cosine, sine;
    double scale;
    double halfPictureX, halfPictureY;
    double halfPaperX, halfPaperY;
    double shadowX, shadowY, shadowSoftness;
};

PrintLayout layoutOf(ImageEngine& engine, int32_t size, int32_t angle) {
    const ProcessRegion& r = engine.run.region;
    const int32_t most = std::clamp(angle, 0, 90) * 100;
    const double degrees = (int32_t(EngineRandom(engine) % uint32_t(2 * most + 1)) - most) / 100.0;
    PrintLayout p{};
    p.cosine = std::cos(degrees * kRadiansPerDegree);
    p.sine = std::sin(degrees * kRadiansPerDegree);
    p.scale = 0.8 * std::clamp(size, 1, 1000) / 100.0;
    p.halfPictureX = r.width * p.scale / 2;
    p.halfPictureY = r.height * p.scale / 2;
    const double border = std::min(r.width, r.height) * p.scale * 0.05;
    p.halfPaperX = p.halfPictureX + border;
    p.halfPaperY = p.halfPictureY + border;
    const double shorter = std::min(r.width, r.height);
    p.shadowX = shorter * 0.012;
    p.shadowY = shorter * 0.02;
    p.shadowSoftness = std::max(shorter * 0.025, 1.0);
    return p;
}

// How far (u, v) lies outside the rectangle of half extents (hx, hy) about
// the origin, negative inside (minus the distance to the nearest side).
double outside(double u, double v, double hx, double hy) {
    const double dx = std::abs(u) - hx, dy = std::abs(v) - hy;
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0);
}

uint8_t mix(uint8_t over, uint8_t under, double coverage) {
    return uint8_t(std::lround(over * coverage + under * (1 - coverage)));
}

}  // namespace

void LargeFormatPhoto(ImageEngine& engine, int32_t size, int32_t angle) {
    if (!engine.executing()) {
        RecordStep(engine, LargeFormatPhoto, kIndependentLineStep, size, angle);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    PrintLayout& print = RunState<PrintLayout>(engine);
    if (c.firstLineOfStep) print = layoutOf(engine, size, angle);
    const int32_t count = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, count);
    PixelRecord* photo = scratch.take<PixelRecord>(size_t(count));
    if (!points.valid() || !photo) return;
    // Each pixel turned back into the print's own frame about the middle.
    const double middleX = r.width / 2.0, middleY = r.height / 2.0;
    auto printPlace = [&](int32_t x, int32_t y, double& u, double& v) {
        const double dx = x + 0.5 - middleX, dy = y + 0.5 - middleY;
        u = dx * print.cosine + dy * print.sine;
        v = -dx * print.sine + dy * print.cosine;
    };
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        double u, v;
        printPlace(x, y, u, v);
        const double sx = (u + print.halfPictureX) / print.scale - 0.5,
                     sy = (v + print.halfPictureY) / print.scale - 0.5;
        points.set(i, r.x0 + std::clamp(sx, 0.0, r.spanX), r.y0 + std::clamp(sy, 0.0, r.spanY));
    }
    std::fill(photo, photo + count, kZeroPixel);
    points.read(run.source, photo);
    PixelRecord* output = run.lines.output;
    x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        double u, v;
        printPlace(x, y, u, v);
        PixelRecord& out = output[i];
        out = kZeroPixel;
        // The shadow first, then the paper over it, then the picture over the paper.
        double su, sv;
        printPlace(x - int32_t(std::lround(print.shadowX)), y - int32_t(std::lround(print.shadowY)), su, sv);
        const double shade = std::clamp(
            1 - std::max(outside(su, sv, print.halfPaperX, print.halfPaperY), 0.0) / print.shadowSoftness, 0.0, 1.0);
        out.alpha = uint8_t(std::lround(kShadowAlpha * shade * shade));
        const double paper = std::clamp(0.5 - outside(u, v, print.halfPaperX, print.halfPaperY), 0.0, 1.0);
        // Colours are premultiplied: the paper's edge pixels hold its colour
        // scaled by their coverage, over the black shadow.
        if (paper > 0) {
            const double under = out.alpha / 255.0, alpha = paper + under * (1 - paper);
            out.blue = mix(kPaper.blue, 0, paper);
            out.green = mix(kPaper.green, 0, paper);
            out.red = mix(kPaper.red, 0, paper);
            out.alpha = uint8_t(std::lround(alpha * 255));
        }
        const double picture = std::clamp(0.5 - outside(u, v, print.halfPictureX, print.halfPictureY), 0.0, 1.0);
        if (picture > 0) {
            out.blue = mix(photo[i].blue, out.blue, picture);
            out.green = mix(photo[i].green, out.green, picture);
            out.red = mix(photo[i].red, out.red, picture);
            out.alpha = mix(255, out.alpha, picture);
        }
        out.luma = lumaOf(out);
        out.inside = 1;
    }
}

}  // namespace kestrova
