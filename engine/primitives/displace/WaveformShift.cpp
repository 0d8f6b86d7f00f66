#include "engine/primitives/displace/WaveformShift.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/TransferPixels.h"
#include "engine/core/VectorLoops.h"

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

// What each column and each row contributes to a pixel's sample position:
// pixel (x, y) samples at x + rowShift[y], y + columnShift[x], the border
// fade weighing each towards the pixel itself by max(columnEdge[x],
// rowEdge[y]).
struct WaveformAxes {
    std::vector<double> columnShift, columnEdge;  // the vertical move and |2 m - 1| of each column
    std::vector<double> rowShift, rowEdge;        // the horizontal move and |2 m - 1| of each row
};

void buildAxes(WaveformAxes& axes, const ProcessRegion& region, std::span<const double> ampX,
               std::span<const double> ampY, std::span<const double> wave, int32_t wavesX, int32_t wavesY,
               int32_t strengthY, int32_t strengthX) {
    axes.columnShift.resize(size_t(region.width));
    axes.columnEdge.resize(size_t(region.width));
    for (int32_t x = 0; x < region.width; ++x) {
        const double mx = x * region.inverseSpanX;
        const double vertical = waveAt(ampX, wave, wavesX, mx);
        axes.columnShift[size_t(x)] = vertical * region.spanY * std::abs(strengthY) * 0.005;
        axes.columnEdge[size_t(x)] = std::abs(2 * mx - 1);
    }
    axes.rowShift.resize(size_t(region.height));
    axes.rowEdge.resize(size_t(region.height));
    for (int32_t y = 0; y < region.height; ++y) {
        const double my = y * region.inverseSpanY;
        const double horizontal = waveAt(ampY, wave, wavesY, my);
        axes.rowShift[size_t(y)] = horizontal * region.spanX * std::abs(strengthX) * 0.005;
        axes.rowEdge[size_t(y)] = std::abs(2 * my - 1);
    }
}

// The sample positions of a line in 1/10,000 pixel (truncated), from the
// region's origin (x0, y0) and the line's first pixel (x, y): along a row
// the column's parts change from pixel to pixel, down a column the row's.
template <bool kAlongRow, bool kBorder>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void wavedLineOf(const WaveformAxes& axes, double x0, double y0,
                                                                 int32_t x, int32_t y, int32_t n,
                                                                 int32_t* __restrict xs, int32_t* __restrict ys) {
    const double* columnShifts = axes.columnShift.data() + x;
    const double* columnEdges = axes.columnEdge.data() + x;
    const double* rowShifts = axes.rowShift.data() + y;
    const double* rowEdges = axes.rowEdge.data() + y;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t px = kAlongRow ? x + i : x, py = kAlongRow ? y : y + i;
        const int32_t column = kAlongRow ? i : 0, row = kAlongRow ? 0 : i;
        double sx = px + rowShifts[row];
        double sy = py + columnShifts[column];
        if constexpr (kBorder) {
            // The displacement fades to nothing at the picture's edge.
            const double columnEdge = columnEdges[column], rowEdge = rowEdges[row];
            const double k = columnEdge < rowEdge ? rowEdge : columnEdge;  // std::max's choice
            sx = px * k + (1 - k) * sx;
            sy = py * k + (1 - k) * sy;
        }
        xs[i] = static_cast<int32_t>((x0 + sx) * 10000);
        ys[i] = static_cast<int32_t>((y0 + sy) * 10000);
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS
void wavedLine(const WaveformAxes& axes, bool border, const ProcessRegion& region, const ExecutionCursor& c,
               int32_t* xs, int32_t* ys) {
    const double x0 = region.x0, y0 = region.y0;
    const int32_t x = c.lineOffsetX, y = c.lineOffsetY, n = c.lineLength;
    if (c.alongX != 0) {
        if (border) wavedLineOf<true, true>(axes, x0, y0, x, y, n, xs, ys);
        else wavedLineOf<true, false>(axes, x0, y0, x, y, n, xs, ys);
    } else {
        if (border) wavedLineOf<false, true>(axes, x0, y0, x, y, n, xs, ys);
        else wavedLineOf<false, false>(axes, x0, y0, x, y, n, xs, ys);
    }
}

// Samples that came out transparent are emptied altogether.
KESTROVA_VECTOR_LOOPS
void emptyTransparent(int32_t n, PixelRecord* line) {
    for (int32_t i = 0; i < n; ++i) {
        uint64_t record;
        std::memcpy(&record, line + i, sizeof record);
        const uint64_t kept = (record & 0xFF00'0000u) != 0 ? record : 0;
        std::memcpy(line + i, &kept, sizeof kept);
    }
}

}  // namespace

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
    WaveformAxes& axes = RunState<WaveformAxes>(engine);
    if (c.firstLineOfStep) buildAxes(axes, region, ampX, ampY, wave, b, d, strengthY, strengthX);
    // Without a kept copy A there is nothing but the source to read.
    const ImageDescriptor& picture = source == 1 && run.copyA.pixels ? run.copyA : run.source;
    PixelRecord* output = run.lines.output;
    const int32_t count = c.lineLength;
    SamplePoints points(scratch, count);
    if (!points.valid()) return;
    wavedLine(axes, border != 0, region, c, points.xs(), points.ys());
    points.read(picture, output);
    emptyTransparent(count, output);
}

}  // namespace kestrova
