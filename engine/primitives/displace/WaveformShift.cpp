#include "engine/primitives/displace/WaveformShift.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

void BuildWaveform(int32_t shape, std::span<double> wave) {
    for (int32_t i = 0; i <= kWaveformSteps; ++i) {
        const double l = i / double(kWaveformSteps);
        double value;
        if (shape == 0) {
            // A smooth rise from 0 to 1 and back, made of four parabola arcs.
            const double o = 4 * l;
            if (l < 0.25) value = o * o / 2;
            else if (l < 0.5) value = (1 - (2 - o) * (2 - o)) / 2 + 0.5;
            else if (l < 0.75) value = (1 - (o - 2) * (o - 2)) / 2 + 0.5;
            else value = (4 - o) * (4 - o) / 2;
        } else {
            const double triangle = l <= 0.5 ? 2 * l : 2 * (1 - l);
            value = shape == 1 ? triangle : std::trunc(triangle * 4.9999) * 0.25;  // five steps
        }
        wave[static_cast<size_t>(i)] = value - 0.5;
    }
}

namespace {

// The wave of n waves at m (0..1 across the picture) with per-wave amplitudes.
double waveAt(std::span<const double> amplitude, std::span<const double> wave, int32_t n, double m) {
    if (n < 1) return 0;
    const double position = m * n;
    const int32_t j = static_cast<int32_t>(position);
    const double f = position - j;
    const double a = (1 - f) * amplitude[static_cast<size_t>(j)] + f * amplitude[static_cast<size_t>(j) + 1];
    return a * wave[static_cast<size_t>(f * kWaveformSteps)];
}

}  // namespace

WaveformPoint WaveformSamplePoint(const WaveformTables& t, int32_t x, int32_t y, double spanX, double spanY,
                                  double inverseSpanX, double inverseSpanY) {
    const double mx = x * inverseSpanX, my = y * inverseSpanY;
    const double vertical = waveAt(t.ampX, t.wave, t.wavesX, mx);
    const double horizontal = waveAt(t.ampY, t.wave, t.wavesY, my);
    double sx = x + horizontal * spanX * std::abs(t.strengthX) * 0.005;
    double sy = y + vertical * spanY * std::abs(t.strengthY) * 0.005;
    if (t.border) {
        // The displacement fades to nothing at the picture's edge.
        const double k = std::max(std::abs(2 * mx - 1), std::abs(2 * my - 1));
        sx = x * k + (1 - k) * sx;
        sy = y * k + (1 - k) * sy;
    }
    return {sx, sy};
}

void WaveformShift(ImageEngine& engine, int32_t shape, int32_t wavesX, int32_t strengthY, int32_t wavesY,
                   int32_t strengthX, int32_t border, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, WaveformShift, kLineStep, shape, wavesX, strengthY, wavesY, strengthX, border, source);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& region = run.region;
    // The amplitude tables hold max(b, d) + 4 entries; more than 256 waves are read as 256.
    const int32_t b = std::min(wavesX, kMaxWaves), d = std::min(wavesY, kMaxWaves);
    const size_t amplitudes = static_cast<size_t>(kMaxWaves) + 4;
    LineScratch scratch(engine.arena);
    std::span<double> ampX{scratch.take<double>(amplitudes), amplitudes};
    std::span<double> ampY{scratch.take<double>(amplitudes), amplitudes};
    std::span<double> wave{scratch.take<double>(kWaveformSteps + 1), kWaveformSteps + 1};
    if (c.firstLineOfStep) {
        for (int32_t i = 0; i <= std::max(b, d) + 3; ++i) {
            if (run.settings.seed != 0) {
                ampX[static_cast<size_t>(i)] = (EngineRandom(engine) % 9001 + 1000) * 1e-4;
                ampY[static_cast<size_t>(i)] = (EngineRandom(engine) % 9001 + 1000) * 1e-4;
            } else {
                ampX[static_cast<size_t>(i)] = ampY[static_cast<size_t>(i)] = 1;
            }
        }
        BuildWaveform(shape, wave);
    }
    const WaveformTables tables{ampX, ampY, wave, b, d, strengthY, strengthX, border != 0};
    // Without a kept copy A there is nothing but the source to read.
    const ImageDescriptor& picture = source == 1 && run.copyA.pixels ? run.copyA : run.source;
    PixelRecord* output = run.lines.output;
    const int32_t count = c.lineLength;
    SamplePoints points(scratch, count);
    if (!points.valid()) return;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < count; ++i, x += c.alongX, y += c.alongY) {
        const WaveformPoint p =
            WaveformSamplePoint(tables, x, y, region.spanX, region.spanY, region.inverseSpanX, region.inverseSpanY);
        points.setTenThousandths(i, static_cast<int32_t>((region.x0 + p.x) * 10000),
                                 static_cast<int32_t>((region.y0 + p.y) * 10000));
    }
    points.read(picture, output);
    for (int32_t i = 0; i < count; ++i)
        if (output[i].alpha == 0) output[i] = kZeroPixel;
}

}  // namespace kestrova
