#pragma once

// What the rendered objects (balls, glass spheres, coins, discs, planets,
// gems, the loupe) share: their size on the picture, the light that falls on
// them from the upper left, and a line loop that reads one or two samples
// per pixel, mixes them, lights them and gives the pixel the object's alpha.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {

// The light falls from the upper left and in front; the half vector between
// it and the viewer gives the highlights.
inline constexpr double kObjectLightX = -0.5, kObjectLightY = -0.6, kObjectLightZ = 0.6245;
inline constexpr double kObjectHalfX = -0.2774, kObjectHalfY = -0.3329, kObjectHalfZ = 0.9013;

// An object radius of `size` percent of the smaller half extent of the
// region, at least half a pixel.
inline double ObjectRadius(const ProcessRegion& region, int32_t size) {
    return std::max(std::clamp(size, 0, 1000) * 0.01 * std::max(region.halfMin, 1.0), 0.5);
}

// The share (0..255) of a pixel at distance d from the middle that a disc of
// radius r covers, the edge smoothed over one pixel.
inline int32_t DiscCoverage(double d, double r) {
    const double c = r - d + 0.5;
    return c <= 0 ? 0 : c >= 1 ? 255 : int32_t(c * 255 + 0.5);
}

// The unit normal of a sphere at the offset (x, y) from its middle, in radii
// (z towards the viewer, 0 outside the sphere).
struct SphereNormal {
    double x, y, z;
};
inline SphereNormal SphereNormalAt(double x, double y) {
    const double zz = 1 - x * x - y * y;
    return {x, y, zz > 0 ? std::sqrt(zz) : 0};
}

inline double DiffuseLight(const SphereNormal& n) {
    return std::max(0.0, n.x * kObjectLightX + n.y * kObjectLightY + n.z * kObjectLightZ);
}

// The highlight of a glossy surface: the cosine to the half vector raised
// to 2^sharpness (sharpness 0..8), by repeated squaring.
inline double Highlight(const SphereNormal& n, int32_t sharpness) {
    double h = std::max(0.0, n.x * kObjectHalfX + n.y * kObjectHalfY + n.z * kObjectHalfZ);
    for (int32_t i = 0; i < sharpness; ++i) h *= h;
    return h;
}

// The working picture as it was before the step, taken on the step's first
// line: a step that reads it away from its own line must not see the lines
// it has already written (on one thread they land in the very picture).
inline const ImageDescriptor& StepInputSnapshot(ImageEngine& engine) {
    struct Snapshot {
        std::vector<uint32_t> words;
        ImageDescriptor picture;
    };
    Snapshot& snapshot = RunState<Snapshot>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const ImageDescriptor& input = engine.run.stepInput;
        snapshot.words.assign(input.pixels, input.pixels + size_t(input.width) * size_t(input.height));
        snapshot.picture = input;
        snapshot.picture.pixels = snapshot.words.data();
        snapshot.picture.markPlane = nullptr;
    }
    return snapshot.picture;
}

// What the line loop does with one pixel: the sample on the object's surface,
// a second sample mixed in by `mix` (what shows through, or a reflection),
// the colour scaled by gain / 256 and shifted per channel by add, and the
// pixel's alpha.
struct ObjectPixel {
    SourcePosition surface, second;
    int16_t gain = 256;
    int16_t addRed = 0, addGreen = 0, addBlue = 0;
    uint8_t mix = 0;
    uint8_t alpha = 0;
};

inline uint8_t LitChannel(int32_t surface, int32_t second, int32_t mix, int32_t gain, int32_t add) {
    const int32_t mixed = mix == 0 ? surface : surface + ((second - surface) * mix + (second > surface ? 127 : -127)) / 255;
    return uint8_t(std::clamp((mixed * gain >> 8) + add, 0, 255));
}

// A channel premultiplied by alpha, rounded to nearest.
inline uint8_t CoveredChannel(int32_t channel, int32_t alpha) { return uint8_t((channel * alpha + 127) / 255); }

// How the line loop leaves the colour of a partly covered pixel.
enum class ObjectEdgeColour {
    kPremultiplied,  // scaled by the pixel's alpha, as picture words are
    kFullStrength,   // the lit colour itself, for a step that maps colours by their value next
};

// Renders the current line: pixelOf(x, y, pixel) fills the ObjectPixel of the
// output pixel at (x, y) of the region (it starts as the pixel itself of
// `surface`, unlit and transparent). The surface samples are read from
// `surface`, the second ones (only when withSecond) from `second`.
template <class PixelOf>
void RenderObjectLine(ImageEngine& engine, const ImageDescriptor& surface, const ImageDescriptor& second,
                      bool withSecond, PixelOf&& pixelOf,
                      ObjectEdgeColour edgeColour = ObjectEdgeColour::kPremultiplied) {
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t count = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints surfacePoints(scratch, count), secondPoints(scratch, withSecond ? count : 0);
    ObjectPixel* pixels = scratch.take<ObjectPixel>(size_t(std::max(count, 0)));
    PixelRecord* seconds = withSecond ? scratch.take<PixelRecord>(size_t(std::max(count, 0))) : nullptr;
    if (!surfacePoints.valid() || !pixels || (withSecond && (!secondPoints.valid() || !seconds))) return;
    const int32_t originX = run.region.x0 * 10'000, originY = run.region.y0 * 10'000;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        ObjectPixel& p = pixels[i];
        p = ObjectPixel{};
        p.surface = p.second = {x * 10'000, y * 10'000};
        pixelOf(x, y, p);
        surfacePoints.setTenThousandths(i, originX + p.surface.x, originY + p.surface.y);
        if (withSecond) secondPoints.setTenThousandths(i, originX + p.second.x, originY + p.second.y);
    }
    PixelRecord* line = run.lines.output;
    surfacePoints.read(surface, line);
    if (withSecond) secondPoints.read(second, seconds);
    const bool premultiply = edgeColour == ObjectEdgeColour::kPremultiplied;
    for (int32_t i = 0; i < count; ++i) {
        const ObjectPixel& p = pixels[i];
        PixelRecord& px = line[i];
        const PixelRecord& s = withSecond ? seconds[i] : px;
        px.red = LitChannel(px.red, s.red, p.mix, p.gain, p.addRed);
        px.green = LitChannel(px.green, s.green, p.mix, p.gain, p.addGreen);
        px.blue = LitChannel(px.blue, s.blue, p.mix, p.gain, p.addBlue);
        px.alpha = p.alpha;
        // Picture words are premultiplied: the lit colour of a partly covered
        // pixel is scaled by the object's alpha. Clear pixels keep the colour
        // the object gave them (a cut-out ball gives its surroundings none).
        if (premultiply && p.alpha != 0 && p.alpha != 255) {
            px.red = CoveredChannel(px.red, p.alpha);
            px.green = CoveredChannel(px.green, p.alpha);
            px.blue = CoveredChannel(px.blue, p.alpha);
        }
        px.luma = lumaOf(px);
    }
}

// Light added evenly to the three channels.
inline void AddWhite(ObjectPixel& p, double amount) {
    const int16_t a = int16_t(std::clamp(amount, -255.0, 255.0));
    p.addRed = int16_t(p.addRed + a), p.addGreen = int16_t(p.addGreen + a), p.addBlue = int16_t(p.addBlue + a);
}

inline int16_t GainOf(double factor) { return int16_t(std::clamp(factor, 0.0, 8.0) * 256 + 0.5); }

}  // namespace kestrova
