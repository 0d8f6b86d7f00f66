#pragma once

// What the tearing, cutting, cracking and burning mappings share: integer
// hashes of the run's seed, ragged lines of fractal value noise, the colour
// of paper fibres, compositing one pixel over another, and a line loop that
// reads a bilinear sample only for the pixels a piece covers and then paints
// them (paper mixed in, lightened or darkened, alpha cut).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/primitives/common/MixBits.h"

namespace kestrova {

// A well-mixed 32-bit hash of a seed and two integers (unsigned arithmetic).
inline uint32_t TearHash(uint32_t seed, int32_t a, int32_t b) {
    return MixBits(seed * 0x9E3779B9u ^ uint32_t(a) * 0x85EBCA6Bu ^
                   uint32_t(b) * 0xC2B2AE35u);
}

// The same hash as a value in [0, 1).
inline double TearHash01(uint32_t seed, int32_t a, int32_t b) { return (TearHash(seed, a, b) >> 8) * (1.0 / 16777216.0); }

// A ragged line: fractal value noise tabulated at every whole position
// 0..length, values roughly in -1..1. Octaves run from `period` positions
// down to 2, each half the period and `keep` times the weight of the one
// before, smoothly interpolated between hashed lattice values. Reading
// between positions interpolates; beyond the ends holds the end values.
class RaggedLine {
public:
    void build(int32_t length, double period, double keep, uint32_t seed, int32_t salt) {
        const int32_t n = std::max(length, 1);
        values_.assign(size_t(n) + 1, 0.0);
        double weight = 1, total = 0;
        int32_t octave = 0;
        for (double p = std::max(period, 2.0); p >= 2.0; p *= 0.5, weight *= keep, ++octave) {
            total += weight;
            for (int32_t i = 0; i <= n; ++i) {
                const double t = i / p;
                const int32_t cell = int32_t(std::floor(t));
                const double f = t - cell, s = f * f * (3 - 2 * f);
                const double a = TearHash01(seed, salt * 64 + octave, cell) * 2 - 1;
                const double b = TearHash01(seed, salt * 64 + octave, cell + 1) * 2 - 1;
                values_[size_t(i)] += weight * (a + (b - a) * s);
            }
        }
        if (total > 0)
            for (double& v : values_) v /= total;
    }

    double at(double t) const {
        if (values_.empty()) return 0;
        const int32_t last = int32_t(values_.size()) - 1;
        if (!(t > 0)) return values_[0];
        if (t >= last) return values_[size_t(last)];
        const int32_t i = int32_t(t);
        const double f = t - i;
        return values_[size_t(i)] + (values_[size_t(i) + 1] - values_[size_t(i)]) * f;
    }

    double at(int32_t i) const {
        if (values_.empty()) return 0;
        return values_[size_t(std::clamp(i, 0, int32_t(values_.size()) - 1))];
    }

private:
    std::vector<double> values_;
};

// The warm white of paper fibres, 0x00RRGGBB.
inline constexpr uint32_t kPaperWhite = 0xF7F4EC;

// How a covered pixel is painted after its sample is read: `paper` (0..255)
// of the way towards `colour` (0x00RRGGBB), then lightened (shade > 0) or
// darkened (< 0) by |shade| / 256, then its alpha times cover / 255. A pixel
// with cover 0 is not read and comes out transparent black.
struct TornPaint {
    int16_t shade = 0;
    uint8_t paper = 0;
    uint8_t cover = 255;
    uint32_t colour = kPaperWhite;
};

// What sourceOf returns for a pixel that reads itself: the picture's own
// pixel at the same place, as a sample there would read it, without the
// sample's arithmetic.
inline constexpr SourcePosition kInPlace{-2'000'000, -2'000'000};

inline uint8_t TornMix(uint8_t v, uint32_t to, int32_t share) { return uint8_t(v + ((int32_t(to) - v) * share) / 255); }

inline uint8_t TornShade(uint8_t v, int32_t shade) {
    return uint8_t(shade >= 0 ? v + ((255 - v) * shade >> 8) : v - (v * -shade >> 8));
}

// Applies a paint to a sampled pixel.
inline void PaintTorn(PixelRecord& px, const TornPaint& paint) {
    if (paint.paper != 0) {
        px.red = TornMix(px.red, paint.colour >> 16 & 0xFF, paint.paper);
        px.green = TornMix(px.green, paint.colour >> 8 & 0xFF, paint.paper);
        px.blue = TornMix(px.blue, paint.colour & 0xFF, paint.paper);
    }
    const int32_t shade = std::clamp<int32_t>(paint.shade, -256, 256);
    if (shade != 0) {
        px.red = TornShade(px.red, shade);
        px.green = TornShade(px.green, shade);
        px.blue = TornShade(px.blue, shade);
    }
    if (paint.cover != 255) px.alpha = uint8_t(px.alpha * paint.cover / 255);
    px.luma = lumaOf(px);
}

// top over bottom with straight alpha, in integers.
inline PixelRecord CompositeOver(const PixelRecord& top, const PixelRecord& bottom) {
    if (top.alpha == 255 || bottom.alpha == 0) return top;
    if (top.alpha == 0) return bottom;
    const int32_t a = top.alpha, under = bottom.alpha * (255 - a) / 255, total = a + under;
    PixelRecord out = top;
    auto channel = [&](uint8_t t, uint8_t b) { return uint8_t((t * a + b * under + total / 2) / total); };
    out.red = channel(top.red, bottom.red);
    out.green = channel(top.green, bottom.green);
    out.blue = channel(top.blue, bottom.blue);
    out.alpha = uint8_t(total);
    out.luma = lumaOf(out);
    return out;
}

// Reads the current line of the step from picture into the output line:
// sourceOf(x, y, paint), with x and y the output pixel's column and row in
// the region, returns the SourcePosition to sample (or kInPlace) and sets its
// paint. Only the pixels with a cover above 0 are sampled, in one call; the
// others are transparent black. Nothing is written when the line's scratch is
// short.
template <class SourceOf>
void SampleTornLine(ImageEngine& engine, const ImageDescriptor& picture, SourceOf&& sourceOf) {
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const size_t length = size_t(std::max(c.lineLength, 0));
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    TornPaint* paints = scratch.take<TornPaint>(length);
    int32_t* where = scratch.take<int32_t>(length);
    PixelRecord* samples = scratch.take<PixelRecord>(length);
    PixelRecord* own = scratch.take<PixelRecord>(length);
    if (!points.valid() || !paints || !where || !samples || !own) return;
    bool ownRead = false;  // the picture's own line, read when a pixel first asks for it
    const int32_t originX = run.region.x0 * 10'000, originY = run.region.y0 * 10'000;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY, count = 0;
    PixelRecord* line = run.lines.output;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        TornPaint paint;
        const SourcePosition p = sourceOf(x, y, paint);
        if (paint.cover == 0) {
            line[i] = kZeroPixel;
        } else if (p.x == kInPlace.x && p.y == kInPlace.y) {
            if (!ownRead) ReadCurrentLine(engine, picture, own), ownRead = true;
            line[i] = own[i];
            if (paint.shade != 0 || paint.paper != 0 || paint.cover != 255) PaintTorn(line[i], paint);
        } else {
            paints[count] = paint;
            where[count] = i;
            points.setTenThousandths(count++, originX + p.x, originY + p.y);
        }
    }
    points.read(picture, count, samples);
    for (int32_t k = 0; k < count; ++k) {
        PixelRecord px = samples[k];
        PaintTorn(px, paints[k]);
        line[where[k]] = px;
    }
}

}  // namespace kestrova
