/*
 * Draws a rotated halftone in two passes of one step that share a HalftoneGrid in the run state.
 * Pass 0 builds the grid on its first line, turns each pixel about the region centre into cell
 * coordinates and adds its measured channel to its cell. Pass 1 repeats the mapping, takes the
 * cell's mean and the pixel's place in the cell, and writes what HalftoneTone gives. Pass 0, and
 * pixels outside the grid, leave the input as it is.
 */
#include "engine/primitives/pattern/HalftoneDots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct HalftoneCell {
    int32_t sum;
    uint32_t count;  // wide enough for any cell a picture can hold
};

struct HalftoneGrid {
    double inverseCell = 1, sine = 0, cosine = 1, minX = 0, minY = 0;
    int32_t columns = 0, rows = 0;
    std::vector<HalftoneCell> cells;
};

HalftoneGrid BuildGrid(const ProcessRegion& region, int32_t cellSize, int32_t angle) {
    HalftoneGrid grid;
    const double phi = angle * kRadiansPerDegree;
    grid.sine = std::sin(phi);
    grid.cosine = std::cos(phi);
    grid.inverseCell = 1.0 / cellSize;
    // The rotated corners' extent, from the first corner on (no infinities,
    // so no compiler setting can change the grid).
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const double x : {-region.halfX, region.halfX})
        for (const double y : {-region.halfY, region.halfY}) {
            const double X = x * grid.cosine - y * grid.sine, Y = y * grid.cosine + x * grid.sine;
            minX = first ? X : std::min(minX, X), maxX = first ? X : std::max(maxX, X);
            minY = first ? Y : std::min(minY, Y), maxY = first ? Y : std::max(maxY, Y);
            first = false;
        }
    grid.minX = minX;
    grid.minY = minY;
    // Example: angle 0, halfX 50, halfY 30, cellSize 10: X spans -50..50, so columns = 100 / 10 +
    // 1 = 11 and rows = 7.
    grid.columns = int32_t((maxX - minX) / cellSize) + 1;
    grid.rows = int32_t((maxY - minY) / cellSize) + 1;
    grid.cells.assign(size_t(grid.columns) * size_t(grid.rows), HalftoneCell{0, 0});
    return grid;
}

int32_t Measured(const PixelRecord& p, int32_t channel) {
    switch (channel) {
        case kHalftoneRed: return p.red;
        case kHalftoneGreen: return p.green;
        case kHalftoneBlue: return p.blue;
        // Every other channel value, luma included, uses these weights, truncated.
        default: return (299 * p.red + 587 * p.green + 114 * p.blue) / 1000;
    }
}

// 1 - r^8 of a dot of radius scale `fill` (0..1), or 0 where the dot does
// not reach. A full tone (fill 1) has no dot at all: the cell stays blank
// rather than dividing by zero.
double DotCover(double r, double fill) {
    // A higher fill shrinks room and so the dot: fill 0 reaches r 4/3, fill 0.5 reaches r 1.
    const double room = 1 - fill * fill;
    if (room <= 0) return 0;
    const double scaled = r * 0.75 / room;
    if (scaled >= 1) return 0;
    const double s2 = scaled * scaled, s4 = s2 * s2;
    return 1 - s4 * s4;
}

// Folds a value back into 0..255 by reflection at the ends.
int32_t Reflect(int32_t v) {
    const int32_t w = ((v % 512) + 512) % 512;
    // Example: -3 becomes 509, whose 0x100 bit gives 255 - 253 = 2; 259 gives 252.
    return (w & 0x100) ? 255 - (w & 0xFF) : w & 0xFF;
}

}  // namespace

int32_t HalftoneTone(int32_t mean, double fx, double fy, int32_t channel, bool dots, bool checker, int32_t column,
                     int32_t row) {
    if (!dots) {
        const int32_t m = 255 - mean;
        if (!checker) return m;
        // Cells whose column and row share parity go 4 down, the others 4 up.
        return Reflect((column & 1) == (row & 1) ? m - 4 : m + 4);
    }
    // r is 0 at the cell centre, 1 at the middle of each side and about 1.41 at a corner.
    const double r = 2 * std::sqrt((fx - 0.5) * (fx - 0.5) + (fy - 0.5) * (fy - 0.5));
    // m runs from 255 at the dot's centre to 0 beyond its rim; the caller writes 255 - m, so the
    // dots are dark.
    if (channel < kHalftoneTwoSided) return int32_t(std::floor(DotCover(r, mean / 255.0) * 255));
    const bool light = mean > 127;
    // Each half measures from its own end: mean 200 uses fill 55 / 127 and mean 50 uses 50 / 127,
    // so the fill stays within 0..1.
    const int32_t C = int32_t(std::floor(DotCover(r, (light ? 255 - mean : mean) / 127.0) * 127));
    // Light means give 128..255, dark ones 0..127.
    return light ? C + 128 : 127 - C;
}

void HalftoneDots(ImageEngine& engine, int32_t cellSize, int32_t angle, int32_t channel, int32_t dots,
                  int32_t checker) {
    if (!engine.executing()) {
        // Two passes: the first sums every cell over the whole picture, the
        // second draws from the sums.
        RecordStep(engine, HalftoneDots, StepShape{2, 1, 1}, std::max(cellSize, 2), angle, channel, dots, checker);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    // repeatIndex tells the two passes apart.
    const int32_t pass = run.steps.records[c.stepIndex].repeatIndex;
    HalftoneGrid& grid = RunState<HalftoneGrid>(engine);
    if (c.firstLineOfStep && pass == 0) grid = BuildGrid(run.region, std::max(cellSize, 2), angle);
    const PixelRecord* input = run.lines.input;
    PixelRecord* output = run.lines.output;
    int32_t cx = c.lineOffsetX, cy = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, cx += c.alongX, cy += c.alongY) {
        output[i] = input[i];
        const double dx = cx - run.region.halfX, dy = cy - run.region.halfY;
        const double u = (dx * grid.cosine - dy * grid.sine - grid.minX) * grid.inverseCell;
        const double v = (dy * grid.cosine + dx * grid.sine - grid.minY) * grid.inverseCell;
        // The negated test also rejects NaN coordinates.
        if (!(u >= 0 && u < grid.columns && v >= 0 && v < grid.rows)) continue;
        const int32_t column = int32_t(u), row = int32_t(v);
        HalftoneCell& cell = grid.cells[size_t(row) * size_t(grid.columns) + size_t(column)];
        if (pass == 0) {
            cell.sum += Measured(input[i], channel);
            ++cell.count;
            continue;
        }
        // The max keeps the division defined for a cell that counted no pixels.
        const int32_t mean = cell.sum / int32_t(std::max<uint32_t>(cell.count, 1));
        const int32_t m = HalftoneTone(mean, u - column, v - row, channel, dots != 0, checker != 0, column, row);
        PixelRecord& out = output[i];
        switch (channel) {
            case kHalftoneRed: out.red = uint8_t(255 - m); break;
            case kHalftoneGreen: out.green = uint8_t(255 - m); break;
            case kHalftoneBlue: out.blue = uint8_t(255 - m); break;
            case kHalftoneLuma: out.red = out.green = out.blue = uint8_t(255 - m); break;
            // Two-sided values are written as they come, clamped, not inverted.
            default: out.red = out.green = out.blue = uint8_t(std::clamp(m, 0, 255)); break;
        }
    }
}

}  // namespace kestrova
