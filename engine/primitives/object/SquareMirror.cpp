/*
 * Turns the picture into a mosaic of square mirror tiles, each filled with the one input pixel at
 * its centre, read from StepInputSnapshot. tileTilt gives each tile a repeatable brightness from
 * its column and row. The per-pixel lambda darkens a seam along each tile's top and left,
 * brightens a bevel inside that seam, and dims the bevel at the bottom and right.
 */
#include "engine/primitives/object/SquareMirror.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

// A tile's tilt as a gain of 0.7..1.34, from its row and column.
double tileTilt(int32_t column, int32_t row) {
    // The same column and row always hash to the same value; only its low byte is used.
    uint32_t h = uint32_t(column) * 0x9E3779B1u ^ uint32_t(row) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return 0.7 + (h & 0xFF) * (0.64 / 255);
}

}  // namespace

void SquareMirror(ImageEngine& engine, int32_t interval) {
    if (!engine.executing()) {
        RecordStep(engine, SquareMirror, kIndependentLineStep, interval);
        return;
    }
    const RunBlock& run = engine.run;
    // Intervals below 2 become 2.
    const int32_t size = std::max(interval, 2);
    // For example, size 24 gives a 2-pixel seam and a 3-pixel bevel.
    const int32_t seam = std::max(1, size / 12), bevel = std::max(1, size / 8);
    RenderObjectLine(engine, StepInputSnapshot(engine), run.source, false, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const int32_t column = x / size, row = y / size, across = x % size, down = y % size;
        p.surface = HeldSource(run.region, column * size + size / 2, row * size + size / 2);
        p.alpha = 255;
        double gain = tileTilt(column, row);
        // The tests run in order, so the seam wins over either bevel where they overlap.
        if (across < seam || down < seam) gain *= 0.3;
        else if (across < seam + bevel || down < seam + bevel) AddWhite(p, 70);
        else if (across >= size - bevel || down >= size - bevel) gain *= 0.75;
        p.gain = GainOf(gain);
    });
}

}  // namespace kestrova
