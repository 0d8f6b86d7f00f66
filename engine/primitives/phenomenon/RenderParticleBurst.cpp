/*
 * Draws a burst of soft white glow with an optional spray of coloured strokes. On the step's first
 * line DrawParticleBurst picks the disc radii and draws the spray into the output picture, and its
 * result is kept as run state. Every line then reads the output picture's current line back, spray
 * included, and screens each pixel with white at ParticleBurstGlow's strength. All generator draws
 * happen on that first line, in a fixed order.
 */
#include "engine/primitives/phenomenon/RenderParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Drawing.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

constexpr int32_t kMostDiscs = 256;

// A spray channel from one draw: 0..255.
uint8_t sprayChannel(uint32_t r) { return static_cast<uint8_t>(int32_t(r % 10000) * 256 / 10000); }

}  // namespace

ParticleBurst DrawParticleBurst(ImageEngine& engine, int32_t radius, int32_t sprayLength, int32_t segments,
                                int32_t discs, int32_t pictureCentre) {
    const RunBlock& run = engine.run;
    const ProcessRegion& region = run.region;
    ParticleBurst burst{};
    burst.centreX = pictureCentre ? region.halfX : run.centre.centreX;
    burst.centreY = pictureCentre ? region.halfY : run.centre.centreY;
    const double g = region.halfMin * radius * 0.01;
    // A negative disc count leaves n below 1: then there are no discs and the glow is 0
    // everywhere.
    const int32_t n = std::min(discs, kMostDiscs);

    // Disc 0 has the base radius; each further one 0.5 to 2 times it.
    double largest = 0;
    for (int32_t i = 0; i < n; ++i) {
        // (draw % 15001 + 5000) x 0.0001 spans 0.5 to 2.0 of g.
        const double r = i == 0 ? g : ((EngineRandom(engine) % 15001) + 5000) * 0.0001 * g;
        burst.inverseRadii.push_back(r != 0 ? 1 / r : 0);
        largest = std::max(largest, std::abs(r));
    }
    // A hair beyond the largest rim, so that no rounding of d² / R² at the rim is cut off.
    burst.reachSquared = largest * largest * 1.000001;

    // Without a spray, no further draws are taken.
    if (sprayLength <= 0 || segments <= 0) return burst;
    // The spray: segments leave the output's alpha as it is, and the end
    // point of each is not drawn.
    ImageDescriptor canvas = run.output;
    canvas.colourOnly = 1;
    canvas.segmentTrim = 1;
    const auto point = [&](double w, double sine, double cosine, int32_t& x, int32_t& y) {
        x = static_cast<int32_t>(-w * sine * g + burst.centreX) + region.x0;
        y = static_cast<int32_t>(w * cosine * g + burst.centreY) + region.y0;
    };
    for (int32_t j = 0; j < segments; ++j) {
        // 0 degrees points up; the angle grows clockwise.
        const double theta = int32_t(int64_t(j) * 360 / segments) * kRadiansPerDegree;
        const double sine = std::sin(theta), cosine = std::cos(theta);
        const uint32_t inner = EngineRandom(engine);
        // w is negative, so the start lies on the side the angle points to: 0.5 to 1.5 radii out
        // with discs, 0 to 2 without.
        double w = n != 0 ? -(int32_t(inner % 10001) + 5000) * 0.0001 : -int32_t(inner % 20001) * 0.0001;
        int32_t x0, y0, x1, y1;
        point(w, sine, cosine, x0, y0);
        // The end lies further out by up to sprayLength percent of a radius: spray 50 adds 0 to
        // 0.5 radii.
        w = w - int32_t(EngineRandom(engine) % 10001) * sprayLength * 0.01 * 0.0001;
        point(w, sine, cosine, x1, y1);
        PixelRecord colour{};
        colour.red = sprayChannel(EngineRandom(engine));
        colour.green = sprayChannel(EngineRandom(engine));
        colour.blue = sprayChannel(EngineRandom(engine));
        colour.alpha = 255;
        DrawSegmentInside(canvas, x0, y0, x1, y1, colour, kWriteReplace);
    }
    return burst;
}

double ParticleBurstGlow(const ParticleBurst& burst, double dx, double dy) {
    const size_t n = burst.inverseRadii.size();
    const double d2 = dx * dx + dy * dy;
    if (n == 0 || d2 > burst.reachSquared) return 0;
    // f = d² / R² of disc i; a disc of no size is nowhere.
    const auto f = [&](size_t i) {
        const double k = burst.inverseRadii[i];
        // 2.0 exceeds 1, so a zero-size disc neither lights the base nor screens on a ring.
        return k != 0 ? d2 * k * k : 2.0;
    };
    // A lone disc falls linearly in d², from 1 at the centre to 0 at the rim.
    if (n == 1) return std::max(0.0, 1 - f(0));
    double e = 0.75 * std::max(0.0, 1 - f(0));
    for (size_t i = 1; i < n; ++i) {
        const double fi = f(i);
        // Each further disc screens on fi² / 2, which is 0 at its centre and 0.5 at its rim. Where
        // e is 0.5 so far, a point on disc i's rim gets 1 - 0.5 x 0.5 = 0.75.
        if (fi <= 1) e = 1 - (1 - fi * fi / 2) * (1 - e);
    }
    return e;
}

void ScreenWithWhite(PixelRecord& pixel, double e) {
    // Screen: each channel moves towards 255 by the fraction e. With e = 0.5, m is 128, so 0
    // becomes 127 and 255 stays.
    const int32_t m = 255 - static_cast<int32_t>(e * 255);
    pixel.blue = static_cast<uint8_t>(255 - (255 - pixel.blue) * m / 255);
    pixel.green = static_cast<uint8_t>(255 - (255 - pixel.green) * m / 255);
    pixel.red = static_cast<uint8_t>(255 - (255 - pixel.red) * m / 255);
    // Luma is recomputed after the channels change; alpha is untouched.
    pixel.luma = lumaOf(pixel);
}

void RenderParticleBurst(ImageEngine& engine, int32_t radius, int32_t sprayLength, int32_t segments, int32_t discs,
                         int32_t pictureCentre) {
    if (!engine.executing()) {
        RecordStep(engine, RenderParticleBurst, EitherWay(StepShape{1, 0, 1, 1}), radius, sprayLength, segments,
                   discs, pictureCentre);
        return;
    }
    ParticleBurst& kept = RunState<ParticleBurst>(engine);
    const ExecutionCursor& c = engine.run.cursor;
    if (c.firstLineOfStep) kept = DrawParticleBurst(engine, radius, sprayLength, segments, discs, pictureCentre);
    const ParticleBurst& burst = kept;
    // The output picture's line: the earlier steps' result and this step's spray.
    PixelRecord* out = engine.run.lines.output;
    // Reading the output line back picks up the spray that the first line drew.
    ReadCurrentLine(engine, engine.run.output, out);
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const double e = ParticleBurstGlow(burst, x - burst.centreX, y - burst.centreY);
        // Pixels beyond reach keep their read-back value.
        if (e > 0) ScreenWithWhite(out[i], e);
    }
}

}  // namespace kestrova
