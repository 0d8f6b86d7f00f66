/*
 * Fills each line with grey gradient noise. Each pixel is hashed through a fixed permutation to
 * the four lattice corners around it and blended with faded weights. On the step's first line the
 * run-state field gets its cell size and two offsets, after an optional reseed of the engine's
 * random state. Every line then samples the field at its own picture positions, so lines are
 * independent.
 */
#include "engine/primitives/texture/PerlinNoise2.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The noise's fixed permutation of 0..255; read as if repeated to 512 entries.
constexpr uint8_t kPermutation[256] = {
    151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225,
    140, 36, 103, 30, 69, 142, 8, 99, 37, 240, 21, 10, 23, 190, 6, 148,
    247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117, 35, 11, 32,
    57, 177, 33, 88, 237, 149, 56, 87, 174, 20, 125, 136, 171, 168, 68, 175,
    74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158, 231, 83, 111, 229, 122,
    60, 211, 133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54,
    65, 25, 63, 161, 1, 216, 80, 73, 209, 76, 132, 187, 208, 89, 18, 169,
    200, 196, 135, 130, 116, 188, 159, 86, 164, 100, 109, 198, 173, 186, 3, 64,
    52, 217, 226, 250, 124, 123, 5, 202, 38, 147, 118, 126, 255, 82, 85, 212,
    207, 206, 59, 227, 47, 16, 58, 17, 182, 189, 28, 42, 223, 183, 170, 213,
    119, 248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43, 172, 9,
    129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104,
    218, 246, 97, 228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241,
    81, 51, 145, 235, 249, 14, 239, 107, 49, 192, 214, 31, 181, 199, 106, 157,
    184, 84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205, 93,
    222, 114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66, 215, 61, 156, 180,
};

// The mask makes indices up to 511 read the table as if it repeated. Corner rows reach 255 + 255 +
// 1 = 511.
constexpr int32_t hashAt(int32_t i) { return kPermutation[i & 255]; }

// fade(0) = 0, fade(0.5) = 0.5 and fade(1) = 1. Its first and second derivatives are zero at both
// ends, so cells join smoothly.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double lerp(double t, double a, double b) { return a + t * (b - a); }

// The gradient of a hashed corner dotted with the offset (x, y, 0).
double gradient(int32_t hash, double x, double y) {
    // The low four bits pick one of sixteen cases. For h = 5, u = x and v = 0, and bit 1 negates
    // u, so the result is -x. The z term is 0 on this plane.
    const int32_t h = hash & 15;
    const double u = h < 8 ? x : y;
    const double v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

}  // namespace

double PerlinNoise2Value(double u, double v) {
    // floor sends negative coordinates to the lower cell. u = -0.25 gives fu = -1, x = 0.75 and cx
    // = 255.
    const double fu = std::floor(u), fv = std::floor(v);
    const int32_t cx = static_cast<int32_t>(static_cast<int64_t>(fu) & 255);
    const int32_t cy = static_cast<int32_t>(static_cast<int64_t>(fv) & 255);
    const double x = u - fu, y = v - fv;
    const double a = fade(x), b = fade(y);
    // The corners' hashes with z = 0: cell z 0 and the lower z corners; the
    // blend across z has weight fade(0) = 0, so the upper z corners drop out.
    const int32_t rowA = hashAt(cx) + cy, rowB = hashAt(cx + 1) + cy;
    // Each of the four corners of the cell is hashed from its row value plus 0 or 1 in v.
    const int32_t aa = hashAt(rowA), ab = hashAt(rowA + 1), ba = hashAt(rowB), bb = hashAt(rowB + 1);
    // The blend runs across x with weight a, then across y with weight b. At a lattice point every
    // gradient is dotted with (0, 0), so the result is 0.
    return lerp(b, lerp(a, gradient(hashAt(aa), x, y), gradient(hashAt(ba), x - 1, y)),
                lerp(a, gradient(hashAt(ab), x, y - 1), gradient(hashAt(bb), x - 1, y - 1)));
}

void PerlinNoise2Line(const PerlinField& field, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                      std::span<const PixelRecord> in, std::span<PixelRecord> out) {
    // cellSize is a double, so x / cellSize divides in floating point. The integer offsets are
    // added in lattice units.
    for (size_t i = 0; i < in.size(); ++i, x += alongX, y += alongY) {
        const double noise = PerlinNoise2Value(x / field.cellSize + field.offsetX, y / field.cellSize + field.offsetY);
        // Negative noise turns positive. Noise of -0.3 gives trunc(-76.5) = -76 and a grey of 76.
        // The clamp bounds anything past 255.
        const int32_t grey = ClampPick(std::abs(static_cast<int32_t>(noise * 255)), 0, 255);
        out[i] = in[i];
        out[i].blue = out[i].green = out[i].red = static_cast<uint8_t>(grey);
    }
}

void PerlinNoise2(ImageEngine& engine, int32_t cellSize, int32_t seed) {
    if (!engine.executing()) {
        RecordStep(engine, PerlinNoise2, kIndependentLineStep, cellSize, seed);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    PerlinField* field = &RunState<PerlinField>(engine);
    if (c.firstLineOfStep) {
        // A non-zero seed replaces the random state before the two offsets are drawn. A zero seed
        // continues the run's sequence.
        if (seed != 0) engine.randomState = static_cast<uint32_t>(seed);
        // A cell of less than one pixel would divide by zero or turn the
        // field over; one pixel is the finest.
        field->cellSize = std::max(cellSize, 1);
        // The offset lies in 0 .. width - 1, because 9999 * width / 10000 < width. With width 640
        // and r mod 10000 = 5000, it is 320.
        field->offsetX = static_cast<int32_t>(int64_t(EngineRandom(engine) % 10'000) * run.region.width / 10'000);
        field->offsetY = static_cast<int32_t>(int64_t(EngineRandom(engine) % 10'000) * run.region.height / 10'000);
    }
    const size_t length = static_cast<size_t>(c.lineLength);
    PerlinNoise2Line(*field, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, {run.lines.input, length},
                     {run.lines.output, length});
}

}  // namespace kestrova
