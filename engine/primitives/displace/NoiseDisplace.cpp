#include "engine/primitives/displace/NoiseDisplace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/ColourValue.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/displace/WaveformShift.h"

namespace kestrova {
namespace {

// Keeps v within 0..4095, mirroring the periods with bit 12 set.
int32_t mirrored(int32_t v) {
    const auto low = static_cast<int16_t>(v);  // the low 16 bits, signed
    return ((low & 0x1000) ? ~low : low) & 0xFFF;
}

// What one octave adds to a position on one axis: the amplitudes blended by
// the other axis' place within its periods, times the wave at that place,
// / 4,096. Only the low 12 bits of the other axis' position count.
int32_t octaveShift(const std::array<int32_t, 6>& amplitudes, int32_t periods,
                    const std::array<int32_t, kNoiseWaveSteps>& wave, int32_t position) {
    const int32_t g = (position & 0xFFF) * periods, a = g & 0xFFF, c = g >> 12;
    const int32_t amplitude = ((4096 - a) * amplitudes[size_t(c)] + a * amplitudes[size_t(c) + 1]) >> 12;
    return amplitude * wave[size_t(a)] >> 12;
}

// p * 4,096 / size for the positions p = first, first + step, ... of a line
// (0 on an empty axis). The quotient and the remainder advance by those of
// step * 4,096, carrying one when the remainder reaches size: the integers of
// a division per pixel, without the divisions.
void spanFractions(int32_t first, int32_t step, int32_t size, int32_t count, int32_t* out) {
    if (size <= 0 || step == 0) {  // the axis across the line: one place
        std::fill(out, out + count, size > 0 ? first * 4096 / size : 0);
        return;
    }
    if (first < 0 || step < 0) {  // truncation towards zero is no floor here: divide
        for (int32_t i = 0; i < count; ++i) out[i] = (first + i * step) * 4096 / size;
        return;
    }
    int32_t quotient = first * 4096 / size, remainder = first * 4096 % size;
    const int32_t stepQuotient = step * 4096 / size, stepRemainder = step * 4096 % size;
    for (int32_t i = 0; i < count; ++i) {
        out[i] = quotient;
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= size) {
            remainder -= size;
            ++quotient;
        }
    }
}

// The five octaves over a line: xs and ys come in as the pixels' places in
// 1/4,096 of the spans and leave as the warped, mirrored places. Short
// branch-free lookups per pixel, which the compiler turns into gathers.
KESTROVA_VECTOR_LOOPS
void warpPlaces(const NoiseWarpShifts& shifts, int32_t count, int32_t* __restrict xs, int32_t* __restrict ys) {
    for (int32_t i = 0; i < count; ++i) {
        int32_t px = xs[i] + 409'600, py = ys[i] + 409'600;
        for (size_t o = 0; o < size_t(kNoiseOctaves); ++o) {
            const int32_t down = shifts.down[o][size_t(px & 0xFFF)];
            const int32_t across = shifts.across[o][size_t(py & 0xFFF)];
            py += down;
            px += across;
        }
        xs[i] = mirrored(px);
        ys[i] = mirrored(py);
    }
}

// A warped place m (in 1/4,096 of the span) in 1/10,000 pixel, as
// TenThousandths rounds the double m * span / 4,096 + origin: that double is
// exact (k / 4,096 with k = m * span + 4,096 * origin, far within 53 bits),
// so is its product by 10,000, k * 625 / 256, and with k >= 0 its halves
// round up. Holds while origin >= 0 and origin + span < 200,000.
int32_t placeInTenThousandths(int32_t m, int64_t span, int64_t origin) {
    const int64_t k = m * span + 4096 * origin;
    return static_cast<int32_t>((k * 625 + 128) >> 8);
}

// The weight of the warped position against the pixel's own (later flags
// win: border over radial over mark over transparency).
struct WeightContext {
    uint32_t flags;
    const ProcessRegion* region;
    const CentreGeometry* centre;
};

double weightAt(const WeightContext& k, int32_t x, int32_t y, const PixelRecord& input, uint8_t mark) {
    const uint32_t flags = k.flags;
    if (flags & kNoiseWeightBorder) {
        const double mx = x * k.region->inverseSpanX, my = y * k.region->inverseSpanY;
        return 1 - std::max(std::fabs(2 * mx - 1), std::fabs(2 * my - 1));
    }
    if (flags & kNoiseWeightRadial) {
        const double u = (x - k.centre->centreX) * k.region->inverseHalfX;
        const double v = (y - k.centre->centreY) * k.region->inverseHalfY;
        const double inner = 1 - std::min(std::sqrt(u * u + v * v), 1.0);
        return 1 - inner * inner;
    }
    if (flags & kNoiseWeightMark) return mark / 255.0;
    if (flags & kNoiseWeightTransparency) return (255 - input.alpha) / 255.0;
    return 1;
}

// What a step keeps from its first line.
struct NoiseDisplaceState {
    NoiseDisplaceTables tables;
    NoiseWarpShifts shifts;
};

}  // namespace

NoiseDisplaceTables BuildNoiseDisplaceTables(ImageEngine& random, int32_t shape, int32_t strength, int32_t width,
                                             int32_t height) {
    NoiseDisplaceTables t{};
    int32_t order[kNoiseOctaves] = {0, 1, 2, 3, 4};
    std::swap(order[0], order[1 + int32_t(EngineRandom(random) % 388) / 97]);
    std::swap(order[1], order[2 + int32_t(EngineRandom(random) % 291) / 97]);
    std::swap(order[2], order[3 + int32_t(EngineRandom(random) % 194) / 97]);
    EngineRandom(random);
    std::swap(order[3], order[4]);
    for (int32_t i = 0; i < kNoiseOctaves; ++i) {
        NoiseOctave& o = t.octaves[size_t(i)];
        for (size_t j = 0; j < 6; ++j) {
            o.X[j] = int32_t(EngineRandom(random) % 4097);
            o.Y[j] = int32_t(EngineRandom(random) % 4097);
        }
        const int32_t k = std::abs(order[i] - 2);
        o.fx = k + 1;
        o.fy = 3 - k;
        o.X[size_t(o.fx)] = o.X[0];
        o.X[size_t(o.fx) + 1] = o.X[1];
        o.Y[size_t(o.fy)] = o.Y[0];
        o.Y[size_t(o.fy) + 1] = o.Y[1];
    }
    std::array<double, kWaveformSteps + 1> wave;
    BuildWaveform(shape, wave);  // v - 0.5
    const double s = ClampPick(strength, -kNoiseStrongest, kNoiseStrongest);
    // A picture of no width or height has no waves.
    const double W = width, H = height;
    const double N = width > 0 && height > 0 && height < width ? H / W : 1;
    const double M = width > 0 && height > 0 && height >= width ? W / H : 1;
    for (size_t i = 0; i < size_t(kNoiseWaveSteps); ++i) {
        const double B = wave[i] * 4096;
        t.waveX[i] = static_cast<int32_t>(B * N * s * 0.01) >> 1;
        t.waveY[i] = static_cast<int32_t>(B * M * s * 0.01) >> 1;
    }
    return t;
}

NoisePosition NoiseWarp(const NoiseDisplaceTables& tables, int32_t x, int32_t y, int32_t width, int32_t height) {
    int32_t px = (width > 0 ? x * 4096 / width : 0) + 409'600;
    int32_t py = (height > 0 ? y * 4096 / height : 0) + 409'600;
    for (const NoiseOctave& o : tables.octaves) {
        // Both shifts from the position before the octave.
        const int32_t down = octaveShift(o.X, o.fx, tables.waveY, px);
        const int32_t across = octaveShift(o.Y, o.fy, tables.waveX, py);
        py += down;
        px += across;
    }
    return {mirrored(px), mirrored(py)};
}

void BuildNoiseWarpShifts(const NoiseDisplaceTables& tables, NoiseWarpShifts& shifts) {
    for (size_t o = 0; o < size_t(kNoiseOctaves); ++o) {
        const NoiseOctave& octave = tables.octaves[o];
        for (int32_t place = 0; place < kNoiseWaveSteps; ++place) {
            shifts.down[o][size_t(place)] = octaveShift(octave.X, octave.fx, tables.waveY, place);
            shifts.across[o][size_t(place)] = octaveShift(octave.Y, octave.fy, tables.waveX, place);
        }
    }
}

void NoiseWarpLine(const NoiseWarpShifts& shifts, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                   int32_t width, int32_t height, int32_t count, int32_t* xs, int32_t* ys) {
    spanFractions(x, alongX, width, count, xs);
    spanFractions(y, alongY, height, count, ys);
    warpPlaces(shifts, count, xs, ys);
}

void NoiseDisplace(ImageEngine& engine, int32_t flags, int32_t strength) {
    if (!engine.executing()) {
        const uint32_t sampled = static_cast<uint32_t>(flags);
        const int32_t copies = (sampled & kNoiseFromCopyA) ? kSampledCopyA : (sampled & kNoiseFromCopyB) ? kSampledCopyB : 0;
        RecordStep(engine, NoiseDisplace, EitherWay(IndependentLinesSampling(copies)), flags,
                   strength);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    const uint32_t bits = static_cast<uint32_t>(flags);
    NoiseDisplaceState& state = RunState<NoiseDisplaceState>(engine);
    if (c.firstLineOfStep) {
        // The state here is the run's seed; every step starts its own sequence.
        engine.randomState = (static_cast<uint32_t>(c.stepIndex) + 1) * (engine.randomState + 1) * 113u;
        state.tables = BuildNoiseDisplaceTables(engine, int32_t(bits & kNoiseShapeMask), strength, region.width,
                                                region.height);
        BuildNoiseWarpShifts(state.tables, state.shifts);
    }
    const ImageDescriptor* picture = &run.source;
    if ((bits & kNoiseFromCopyA) && run.copyA.pixels) picture = &run.copyA;
    else if (!(bits & kNoiseFromCopyA) && (bits & kNoiseFromCopyB) && run.copyB.pixels) picture = &run.copyB;
    const WeightContext weighting{bits, &region, &run.centre};
    const PixelRecord* input = run.lines.input;
    PixelRecord* output = run.lines.output;
    const int32_t count = c.lineLength;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, count);
    int32_t* placesX = scratch.take<int32_t>(size_t(std::max(count, 0)));
    int32_t* placesY = scratch.take<int32_t>(size_t(std::max(count, 0)));
    if (!points.valid() || !placesX || !placesY) return;
    NoiseWarpLine(state.shifts, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, region.width, region.height, count,
                  placesX, placesY);
    const bool weighted = bits & (kNoiseWeightBorder | kNoiseWeightRadial | kNoiseWeightMark | kNoiseWeightTransparency);
    if (!weighted && region.x0 >= 0 && region.y0 >= 0 && region.x1 < 200'000 && region.y1 < 200'000) {
        // The weight is 1: the sample lies on the warped place itself.
        const int64_t spanX = region.width - 1, spanY = region.height - 1;
        for (int32_t i = 0; i < count; ++i)
            points.setTenThousandths(i, placeInTenThousandths(placesX[i], spanX, region.x0),
                                     placeInTenThousandths(placesY[i], spanY, region.y0));
    } else {
        int32_t x = c.lineOffsetX, y = c.lineOffsetY;
        for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
            const double w = weightAt(weighting, x, y, input[i], run.markLine[ptrdiff_t(i) * run.markStride]);
            points.set(i, placesX[i] * region.spanX / 4096 * w + x * (1 - w) + region.x0,
                       placesY[i] * region.spanY / 4096 * w + y * (1 - w) + region.y0);
        }
    }
    // The samples overwrite colour, alpha, luma and the inside flag; the rest
    // of each record stays the input's.
    std::copy(input, input + count, output);
    points.read(*picture, output);
    if (!(bits & (kNoiseRedOnly | kNoiseGreenOnly | kNoiseBlueOnly))) return;
    // One channel moves (red before green before blue); the other two stay
    // the input's.
    const bool redMoves = bits & kNoiseRedOnly;
    const bool greenMoves = !redMoves && (bits & kNoiseGreenOnly);
    const bool blueMoves = !redMoves && !greenMoves;
    for (int32_t i = 0; i < count; ++i) {
        PixelRecord& out = output[i];
        if (!redMoves) out.red = input[i].red;
        if (!greenMoves) out.green = input[i].green;
        if (!blueMoves) out.blue = input[i].blue;
        out.alpha = std::max(out.alpha, input[i].alpha);
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova
