#pragma once

// What the lens and wave mappings share: a turn-and-scale profile tabulated
// over the distance from the centre, sources held inside the picture, and a
// line loop that lightens or darkens each sample after reading it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/MappedLine.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {

// The source offset of an output pixel at offset (u, v) from the centre is
// (a u - b v, b u + a v), with a and b interpolated from a table over the
// pixel's distance E. Beyond the table's limit (and at NaN) the pixel reads
// itself: a = 1, b = 0.
class RadialWarp {
public:
    // profile(E) returns {a, b} at entries + 1 points over [0, limit]; a
    // turn by t with the distance scaled by s is {s cos t, s sin t}.
    template <class Profile>
    void build(double limit, int32_t entries, Profile&& profile) {
        const int32_t n = std::max(entries, 1);
        limit_ = limit > 0 ? limit : 0;
        perUnit_ = limit_ > 0 ? n / limit_ : 0;
        entries_ = n;
        as_.assign(size_t(n) + 1, 1.0);
        bs_.assign(size_t(n) + 1, 0.0);
        for (int32_t i = 0; i <= n; ++i) {
            const auto [a, b] = profile(limit_ * i / n);
            as_[size_t(i)] = a;
            bs_[size_t(i)] = b;
        }
    }

    void at(double E, double& a, double& b) const {
        if (!(E < limit_)) {
            a = 1, b = 0;
            return;
        }
        const double p = E * perUnit_;
        const int32_t i = std::min(int32_t(p), entries_ - 1);
        const double f = p - i;
        a = as_[size_t(i)] + (as_[size_t(i) + 1] - as_[size_t(i)]) * f;
        b = bs_[size_t(i)] + (bs_[size_t(i) + 1] - bs_[size_t(i)]) * f;
    }

    // at() for n distances, none negative, in passes for a function marked
    // KESTROVA_VECTOR_LOOPS: the entries and fractions without a branch or an
    // integer conversion on the way, the interpolation between the entries
    // read there, then 1 and 0 beyond the limit. The four arrays are apart
    // from each other and hold n each.
    KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void atLanes(const double* distances, int32_t n,
                                                                 int32_t* __restrict entries,
                                                                 double* __restrict fractions, double* __restrict as,
                                                                 double* __restrict bs) const {
        const double limit = limit_, perUnit = perUnit_, last = entries_ - 1;
        const double* tableA = as_.data();
        const double* tableB = bs_.data();
        for (int32_t i = 0; i < n; ++i) {
            const double p = distances[i] * perUnit;
            // std::min(int32_t(p), entries_ - 1) as a double (the conversion
            // makes -0 a 0, as adding 0 does); beyond the limit (and at NaN)
            // entry 0 is read and not used.
            const double whole = std::trunc(p) + 0.0;
            const double entry = last < whole ? last : whole;
            entries[i] = static_cast<int32_t>(distances[i] < limit ? entry : 0.0);
            fractions[i] = p - entry;
        }
        for (int32_t i = 0; i < n; ++i) {
            const int32_t k = entries[i];
            const double f = fractions[i];
            as[i] = tableA[k] + (tableA[k + 1] - tableA[k]) * f;
            bs[i] = tableB[k] + (tableB[k + 1] - tableB[k]) * f;
        }
        for (int32_t i = 0; i < n; ++i) {
            const bool inside = distances[i] < limit;
            as[i] = inside ? as[i] : 1.0;
            bs[i] = inside ? bs[i] : 0.0;
        }
    }

private:
    std::vector<double> as_, bs_;
    double limit_ = 0, perUnit_ = 0;
    int32_t entries_ = 1;
};

// A source position held on the picture (relative to the region): samples
// beyond a side read the side's pixels.
inline SourcePosition HeldSource(const ProcessRegion& region, double x, double y) {
    return SourceAt(std::clamp(x, 0.0, region.spanX), std::clamp(y, 0.0, region.spanY));
}

// v lightened towards 255 (shade > 0) or darkened towards 0 (shade < 0) by
// |shade| / 256 of the way; shade in -256..256.
inline uint8_t ShadedChannel(uint8_t v, int32_t shade) {
    return uint8_t(shade >= 0 ? v + ((255 - v) * shade >> 8) : v - (v * -shade >> 8));
}

// Each of n samples lightened (shade > 0) or darkened (shade < 0) by
// |shade| / 256 of the way, shades held to -256..256; alpha kept, the luma of
// a shaded sample worked out again, an unshaded sample left as read.
void ShadeSamples(PixelRecord* line, const int32_t* shades, int32_t n);
void ShadeSamples(PixelRecord* line, const int16_t* shades, int32_t n);

// SampleMappedLine whose sourceOf(x, y, shade) also sets a shade (-256..256)
// that lightens or darkens the sample's colour, alpha kept.
template <class SourceOf>
void SampleShadedLine(ImageEngine& engine, const ImageDescriptor& picture, SourceOf&& sourceOf) {
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, c.lineLength);
    int16_t* shades = scratch.take<int16_t>(size_t(std::max(c.lineLength, 0)));
    if (!points.valid() || !shades) return;
    const int32_t originX = run.region.x0 * 10'000, originY = run.region.y0 * 10'000;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        int32_t shade = 0;
        const SourcePosition p = sourceOf(x, y, shade);
        shades[i] = int16_t(std::clamp(shade, -256, 256));
        points.setTenThousandths(i, originX + p.x, originY + p.y);
    }
    points.read(picture, run.lines.output);
    ShadeSamples(run.lines.output, shades, c.lineLength);
}

}  // namespace kestrova
