#include "engine/primitives/relief/ShadeRelief.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/MappingTrig.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

double frac(double v) { return v - std::trunc(v); }

int32_t lumaAt(const LineNeighbourhood& ring, int32_t i, int dx, int dy) { return ring.pixel(i, dx, dy).luma; }
int32_t heightAt(const LineNeighbourhood& ring, int32_t i, int dx, int dy) {
    const PixelRecord& p = ring.pixel(i, dx, dy);
    return p.blue | p.green << 8;
}

int32_t angularGrey(const LineNeighbourhood& ring, int32_t i, const ReliefSettings& r) {
    const int32_t d = r.d;
    const double gx = lumaAt(ring, i, -d, 0) - lumaAt(ring, i, d, 0);
    const double gy = lumaAt(ring, i, 0, -d) - lumaAt(ring, i, 0, d);
    const double slope = std::sqrt(gx * gx + gy * gy);
    const double phi = std::atan2(gy, gx);
    const double G = std::clamp(slope * r.s / 2560, 0.0, 1.0);
    const double E = (3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000 + r.lightPhase;
    const double shade = (std::fabs(frac(E) - 0.5) * 2 * 0.75 + 0.25) * 255;
    const int32_t Y = ring.pixel(i, 0, 0).luma;
    const double flat = ((255 - Y) * 127.5 + r.flatLevel * 0.1 * Y) / 255;
    const int32_t v = static_cast<int32_t>(shade * G + (1 - G) * flat);
    return static_cast<int32_t>((v * (255 - Y) + flat * Y) / 255);
}

int32_t differenceGrey(const LineNeighbourhood& ring, int32_t i, const ReliefSettings& r) {
    const ReliefOffsets& o = r.offsets;
    int32_t B[2];
    for (int k = 0; k < 2; ++k) {
        const int32_t x = o.x[k], y = o.y[k], fx = o.fx[k], fy = o.fy[k];
        const int32_t l00 = lumaAt(ring, i, x, y), l10 = lumaAt(ring, i, x + 1, y);
        const int32_t l01 = lumaAt(ring, i, x, y + 1), l11 = lumaAt(ring, i, x + 1, y + 1);
        B[k] = ((256 - fy) * ((256 - fx) * l00 + fx * l10) + fy * ((256 - fx) * l01 + fx * l11)) >> 16;
    }
    const int32_t v = (((B[0] - B[1]) * r.s) >> 8) + 128;
    if (r.kind == kReliefDarkHalf) return ClampPick(v, 0, 128);
    if (r.kind == kReliefLightHalf) return ClampPick(v, 128, 255);
    return ClampPick(v, 0, 255);
}

int32_t heightGrey(const LineNeighbourhood& ring, int32_t i, const ReliefSettings& r) {
    const int32_t d = r.d;
    const double gy = (heightAt(ring, i, 0, -d) - heightAt(ring, i, 0, d)) / 65536.0;
    const double gx = (heightAt(ring, i, -d, 0) - heightAt(ring, i, d, 0)) / 65536.0;
    const double slope = std::sqrt(gx * gx + gy * gy) * 0.7071067811865475 * r.strength;
    const double G = std::clamp(slope, 0.0, 1.0);
    const double phi = std::atan2(gy, gx);
    const double E = 2 * frac((3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000 + r.lightPhase);
    const double shade = E <= 1 ? E : 2 - E;
    return ClampPick(static_cast<int32_t>(shade * 255 * G + (1 - G) * r.flatLevel * 0.1), 0, 255);
}

// A shade's value at one end of an angle's margin, as a double, and the
// stretch of angles that end lies in where the value follows the angle in
// one direction: the turn (the whole part frac drops) and, half a turn on,
// the side of the shade's peak or least. Two ends in one stretch with one
// value enclose only that value.
struct ShadeEnd {
    double grey, stretch;
};

// heightGrey's grey for the angle phi; its peak is at E = 1.

KESTROVA_NO_TRAPS [[gnu::always_inline]] inline ShadeEnd heightShadeAt(double phi, double G, double lightPhase,
                                                                       double flatLevel) {
    const double turned = (3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000 + lightPhase;
    const double turn = std::trunc(turned);
    const double E = 2 * (turned - turn);
    const double shade = E <= 1 ? E : 2 - E;
    const double whole = std::trunc(shade * 255 * G + (1 - G) * flatLevel * 0.1);
    return {whole < 0 ? 0.0 : (255 < whole ? 255.0 : whole), turn + (E <= 1 ? 0.0 : 0.5)};
}

// heightGrey for a block of n pixels from i0, into greys. The arctangent
// comes from BoundedAtan2Line, within kTrigMargin of std::atan2: every step
// from the angle to the grey keeps the order of its input while the turn and
// the side of the peak stay the same, so where the greys at both ends of the
// margin agree, the library's angle gives that grey too. Where G is 0 the
// shade is multiplied away and any angle will do. The few pixels left (an
// axis-parallel slope, or ends that differ) take heightGrey itself.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void heightGreyBlock(const LineNeighbourhood& ring, const ReliefSettings& r, int32_t i0, int32_t n, int32_t* greys) {
    const int32_t d = r.d;
    const PixelRecord* north = &ring.pixel(i0, 0, -d);
    const PixelRecord* south = &ring.pixel(i0, 0, d);
    const PixelRecord* west = &ring.pixel(i0, -d, 0);
    const PixelRecord* east = &ring.pixel(i0, d, 0);
    // The gradients start zeroed: the compiler cannot see that
    // BoundedAtan2Line reads only the first n.
    alignas(32) double gxs[kLaneBlock] = {}, gys[kLaneBlock] = {}, Gs[kLaneBlock], angles[kLaneBlock],
        unbounded[kLaneBlock], settledGreys[kLaneBlock];
    alignas(32) uint8_t bounded[kLaneBlock];
    for (int32_t i = 0; i < n; ++i) {
        gys[i] = ((north[i].blue | north[i].green << 8) - (south[i].blue | south[i].green << 8)) / 65536.0;
        gxs[i] = ((west[i].blue | west[i].green << 8) - (east[i].blue | east[i].green << 8)) / 65536.0;
    }
    const double strength = r.strength;
    for (int32_t i = 0; i < n; ++i) {
        const double gx = gxs[i], gy = gys[i];
        const double slope = std::sqrt(gx * gx + gy * gy) * 0.7071067811865475 * strength;
        const double atLeast = slope < 0.0 ? 0.0 : slope;  // std::clamp's selections
        Gs[i] = 1.0 < atLeast ? 1.0 : atLeast;
    }
    BoundedAtan2Line(gys, gxs, n, angles, bounded);
    // The verdict as a double, like every value the settling pass compares.
    for (int32_t i = 0; i < n; ++i) unbounded[i] = bounded[i] ? 0.0 : 1.0;
    const double lightPhase = r.lightPhase, flatLevel = r.flatLevel;
    for (int32_t i = 0; i < n; ++i) {
        const double G = Gs[i];
        const ShadeEnd low = heightShadeAt(angles[i] - kTrigMargin, G, lightPhase, flatLevel);
        const ShadeEnd high = heightShadeAt(angles[i] + kTrigMargin, G, lightPhase, flatLevel);
        const bool settled = (G == 0) | ((unbounded[i] == 0) & (low.stretch == high.stretch) & (low.grey == high.grey));
        settledGreys[i] = settled ? low.grey : -1.0;
    }
    for (int32_t i = 0; i < n; ++i)
        greys[i] = settledGreys[i] >= 0 ? static_cast<int32_t>(settledGreys[i]) : heightGrey(ring, i0 + i, r);
}

// angularGrey's integer shade v for the angle phi (its grey follows from v);
// its least is at frac 0.5.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline ShadeEnd angularShadeAt(double phi, double G, double lightPhase,
                                                                        double flat) {
    const double turned = (3 * kPi / 2 - phi) / (2 * kPi) + 1'000'000 + lightPhase;
    const double turn = std::trunc(turned);
    const double f = turned - turn;
    const double shade = (std::fabs(f - 0.5) * 2 * 0.75 + 0.25) * 255;
    return {std::trunc(shade * G + (1 - G) * flat), turn + (f < 0.5 ? 0.0 : 0.5)};
}

// angularGrey for a block of n pixels from i0, into greys, settled as
// heightGreyBlock settles its greys.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void angularGreyBlock(const LineNeighbourhood& ring, const ReliefSettings& r, int32_t i0, int32_t n, int32_t* greys) {
    const int32_t d = r.d;
    const PixelRecord* north = &ring.pixel(i0, 0, -d);
    const PixelRecord* south = &ring.pixel(i0, 0, d);
    const PixelRecord* west = &ring.pixel(i0, -d, 0);
    const PixelRecord* east = &ring.pixel(i0, d, 0);
    const PixelRecord* centre = &ring.pixel(i0, 0, 0);
    // The gradients start zeroed: the compiler cannot see that
    // BoundedAtan2Line reads only the first n.
    alignas(32) double gxs[kLaneBlock] = {}, gys[kLaneBlock] = {}, Gs[kLaneBlock], angles[kLaneBlock],
        unbounded[kLaneBlock], flats[kLaneBlock], settledGreys[kLaneBlock], settled[kLaneBlock];
    alignas(32) uint8_t bounded[kLaneBlock];
    for (int32_t i = 0; i < n; ++i) {
        gxs[i] = west[i].luma - east[i].luma;
        gys[i] = north[i].luma - south[i].luma;
    }
    const double s = r.s, flatLevel = r.flatLevel;
    for (int32_t i = 0; i < n; ++i) {
        const double gx = gxs[i], gy = gys[i];
        const double slope = std::sqrt(gx * gx + gy * gy);
        const double G = slope * s / 2560;
        const double atLeast = G < 0.0 ? 0.0 : G;  // std::clamp's selections
        Gs[i] = 1.0 < atLeast ? 1.0 : atLeast;
        const int32_t Y = centre[i].luma;
        flats[i] = ((255 - Y) * 127.5 + flatLevel * 0.1 * Y) / 255;
    }
    BoundedAtan2Line(gys, gxs, n, angles, bounded);
    // The verdict as a double, like every value the settling pass compares.
    for (int32_t i = 0; i < n; ++i) unbounded[i] = bounded[i] ? 0.0 : 1.0;
    const double lightPhase = r.lightPhase;
    for (int32_t i = 0; i < n; ++i) {
        const double G = Gs[i], flat = flats[i];
        const ShadeEnd low = angularShadeAt(angles[i] - kTrigMargin, G, lightPhase, flat);
        const ShadeEnd high = angularShadeAt(angles[i] + kTrigMargin, G, lightPhase, flat);
        const bool sure = (G == 0) | ((unbounded[i] == 0) & (low.stretch == high.stretch) & (low.grey == high.grey));
        const double Y = centre[i].luma;  // v * (255 - Y) is the int product: both are small
        settledGreys[i] = std::trunc((low.grey * (255 - Y) + flat * Y) / 255);
        settled[i] = sure ? 1.0 : 0.0;
    }
    for (int32_t i = 0; i < n; ++i)
        greys[i] = settled[i] != 0 ? static_cast<int32_t>(settledGreys[i]) : angularGrey(ring, i0 + i, r);
}

}  // namespace

ReliefOffsets ReliefSampleOffsets(int32_t distance, int32_t lightAngle) {
    ReliefOffsets o{};
    const int32_t angles[2] = {lightAngle + 360, lightAngle + 180};
    for (int k = 0; k < 2; ++k) {
        const double theta = ((angles[k] + 3'600'000) % 360) * kPi / 180;
        const double ox = distance * std::sin(theta), oy = -distance * std::cos(theta);
        // Shifted by 8 so that truncation is a floor for offsets down to -8.
        o.x[k] = static_cast<int32_t>(8 + ox) - 8;
        o.y[k] = static_cast<int32_t>(8 + oy) - 8;
        o.fx[k] = static_cast<int32_t>(frac(8 + ox) * 256);
        o.fy[k] = static_cast<int32_t>(frac(8 + oy) * 256);
    }
    return o;
}

void ShadeReliefLine(const LineNeighbourhood& ring, const ReliefSettings& settings, std::span<PixelRecord> out) {
    const PixelRecord* input = ring.line(0);
    const bool heightKind = settings.kind < kReliefAngular || settings.kind > kReliefLightHalf;
    if (heightKind || settings.kind == kReliefAngular) {
        alignas(32) int32_t greys[kLaneBlock];
        for (int32_t start = 0; start < ring.length; start += kLaneBlock) {
            const int32_t n = std::min(kLaneBlock, ring.length - start);
            if (heightKind)
                heightGreyBlock(ring, settings, start, n, greys);
            else
                angularGreyBlock(ring, settings, start, n, greys);
            for (int32_t i = 0; i < n; ++i) {
                PixelRecord& p = out[size_t(start + i)];
                p = input[start + i];
                p.blue = p.green = p.red = static_cast<uint8_t>(greys[i]);
            }
        }
        return;
    }
    for (int32_t i = 0; i < ring.length; ++i) {
        out[i] = input[i];
        out[i].blue = out[i].green = out[i].red = static_cast<uint8_t>(differenceGrey(ring, i, settings));
    }
}

void ShadeRelief(ImageEngine& engine, int32_t kind, int32_t distance, int32_t strength, int32_t lightAngle,
                 int32_t flatLevel) {
    if (!engine.executing()) {
        RecordStep(engine, ShadeRelief, EitherWay(kIndependentLineStep), kind, ClampPick(distance, 0, 4), strength,
                   lightAngle, flatLevel);
        return;
    }
    ReliefSettings* settings = &RunState<ReliefSettings>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const int32_t d = ClampPick(distance, 0, 4);
        *settings = {kind, d, strength, strength * 256 / 100, (lightAngle + 900) / 360.0, flatLevel,
                     ReliefSampleOffsets(d, lightAngle)};
    }
    ShadeReliefLine(RingNeighbourhood(engine), *settings, {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
