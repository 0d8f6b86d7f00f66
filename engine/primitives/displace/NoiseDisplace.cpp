#include "engine/primitives/displace/NoiseDisplace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/colour/ColourValue.h"
#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/primitives/displace/WaveformShift.h"

namespace kestrova {
namespace {

// Keeps v within 0..4095, mirroring the periods with bit 12 set.
int32_t mirrored(int32_t v) {
    const auto low = static_cast<int16_t>(v);  // the low 16 bits, signed
    return ((low & 0x1000) ? ~low : low) & 0xFFF;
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
        const int32_t gx = (px & 0xFFF) * o.fx, ax = gx & 0xFFF, cx = gx >> 12;
        const int32_t gy = (py & 0xFFF) * o.fy, ay = gy & 0xFFF, cy = gy >> 12;
        const int32_t amplitudeX = ((4096 - ax) * o.X[size_t(cx)] + ax * o.X[size_t(cx) + 1]) >> 12;
        const int32_t amplitudeY = ((4096 - ay) * o.Y[size_t(cy)] + ay * o.Y[size_t(cy) + 1]) >> 12;
        py += amplitudeX * tables.waveY[size_t(ax)] >> 12;
        px += amplitudeY * tables.waveX[size_t(ay)] >> 12;
    }
    return {mirrored(px), mirrored(py)};
}

void NoiseDisplace(ImageEngine& engine, int32_t flags, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, NoiseDisplace, kIndependentLineStep, flags, strength);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    const uint32_t bits = static_cast<uint32_t>(flags);
    NoiseDisplaceTables& tables = RunState<NoiseDisplaceTables>(engine);
    if (c.firstLineOfStep) {
        // The state here is the run's seed; every step starts its own sequence.
        engine.randomState = (static_cast<uint32_t>(c.stepIndex) + 1) * (engine.randomState + 1) * 113u;
        tables = BuildNoiseDisplaceTables(engine, int32_t(bits & kNoiseShapeMask), strength, region.width,
                                          region.height);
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
    if (!points.valid()) return;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const NoisePosition m = NoiseWarp(tables, x, y, region.width, region.height);
        const double w = weightAt(weighting, x, y, input[i], run.markLine[ptrdiff_t(i) * run.markStride]);
        points.set(i, m.x * region.spanX / 4096 * w + x * (1 - w) + region.x0,
                   m.y * region.spanY / 4096 * w + y * (1 - w) + region.y0);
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
