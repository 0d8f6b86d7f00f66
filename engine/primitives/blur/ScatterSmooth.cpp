/*
 * Scatters each pixel to a random neighbour within a radius, then softens or sharpens the
 * scattered picture against its 3 x 3 mean. ScatterSmooth runs once per line. At radius 0 it uses
 * the ring lines directly; otherwise ScatterLineCopy scatters lines into three rotating buffers.
 * It then hands the previous, current and next copies to ScatterSmoothLine, which writes the
 * output line. The buffers carry over between the calls of one step: the first line fills all
 * three and each later line scatters only the next one, so every line is scattered once and each 3
 * x 3 window sees the same random copy.
 */
#include "engine/primitives/blur/ScatterSmooth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/colour/ColourOperations.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {

void ScatterLineCopy(ImageEngine& engine, std::span<const PixelRecord* const> ring, int32_t centre,
                     const ScatterRadius& place, std::span<PixelRecord> copy) {
    const int32_t a = place.radius;
    double x = place.x, y = place.y;
    for (size_t i = 0; i < copy.size(); ++i, x += place.dx, y += place.dy) {
        const uint32_t r = EngineRandom(engine);
        const int32_t rPrime = static_cast<int32_t>(r % 123456789);
        int32_t rho = a;
        if (place.radial) {
            // u^2 + v^2 is 0 at the effect centre and 1 on the ellipse through the edges' middles,
            // so q grows with the squared distance: with a = 4 and u^2 + v^2 = 0.6, q = 2.4, and
            // rho starts at 2 and becomes 3 when r % 100 <= 40, 41 draws in 100.
            const double u = (x - place.centreX) * place.inverseHalfX, v = (y - place.centreY) * place.inverseHalfY;
            const double q = (u * u + v * v) * a;
            const double whole = std::trunc(q);
            rho = static_cast<int32_t>(std::min(whole, double(a)));
            // The fraction of q decides by chance whether the radius grows by one.
            if (static_cast<int32_t>(r % 100) <= static_cast<int32_t>((q - whole) * 100)) ++rho;
            // Past the ellipse q exceeds a, and the random step can add one at any place; the
            // clamp keeps every read within a of the centre line.
            rho = ClampPick(rho, 0, a);
        }
        const int32_t side = 2 * rho + 1;
        // Both offsets come from the one draw, the second from the bits above the lowest four;
        // with rho 0 the side is 1 and the pixel copies itself.
        const int32_t across = rPrime % side - rho, along = (rPrime >> 4) % side - rho;
        copy[i] = ring[static_cast<size_t>(centre + across)][static_cast<ptrdiff_t>(i) + along];
    }
}

void ScatterSmoothLine(const PixelRecord* previous, const PixelRecord* current, const PixelRecord* next,
                       std::span<const PixelRecord> input, std::span<PixelRecord> output, int32_t amount,
                       int32_t limit) {
    // w is the amount in 256ths: amount -50 gives w 128, an equal mix of pixel and mean; amount 50
    // with limit 10, pixel 200 and mean 100 gives (100 * 128) >> 8 = 50, held to 10, so 210.
    const int32_t w = std::abs(amount) * 256 / 100;
    const int32_t d = std::max(limit, 0);
    const ptrdiff_t n = static_cast<ptrdiff_t>(input.size());
    for (ptrdiff_t i = 0; i < n; ++i) {
        PixelRecord p = input[static_cast<size_t>(i)];
        // The colour comes from the scattered current line, the other bytes from the input pixel
        // p.
        const uint8_t* centre = channels(current[i]);
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t c = centre[ch];
            int32_t value = c;
            if (amount != 0) {
                int32_t sum = 0;
                for (const PixelRecord* line : {previous, current, next})
                    sum += channels(line[i - 1])[ch] + channels(line[i])[ch] + channels(line[i + 1])[ch];
                const int32_t mean = sum / 9;
                if (amount < 0) value = clamp255((c * (256 - w) + mean * w) >> 8);
                else value = clamp255(c + ClampPick(((c - mean) * w) >> 8, -d, d));
            }
            channels(p)[ch] = static_cast<uint8_t>(value);
        }
        output[static_cast<size_t>(i)] = p;
    }
}

void ScatterSmooth(ImageEngine& engine, int32_t radius, int32_t amount, int32_t radial, int32_t limit) {
    if (!engine.executing()) {
        RecordStep(engine, ScatterSmooth, kLineStep, std::min(radius, 7), amount, radial, limit);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const int32_t a = ClampPick(radius, 0, 6);
    const size_t n = static_cast<size_t>(c.lineLength);
    std::array<const PixelRecord*, WorkArena::kRingLines> ring;
    // Skipping the 8 padding records lets negative offsets along the line stay readable.
    for (int k = 0; k < WorkArena::kRingLines; ++k) ring[static_cast<size_t>(k)] = run.lines.ring[static_cast<size_t>(k)] + 8;

    const PixelRecord* copies[3];
    if (a == 0) {
        // Unscattered, the copies are the ring lines themselves; their padding
        // repeats the first and last pixel's colour.
        copies[0] = ring[7];
        copies[1] = ring[8];
        copies[2] = ring[9];
    } else {
        // Three scattered lines of n + 2 records; line L lives in buffer L mod 3
        // and its records 0 and n + 1 repeat the first and last pixel.
        LineScratch scratch(engine.arena);
        const size_t stride = static_cast<size_t>(engine.arena.lineCapacity()) + 2;
        PixelRecord* buffers = scratch.take<PixelRecord>(3 * stride);
        const int32_t lineIndex = c.lineStartX + c.lineStartY;
        auto buffer = [&](int32_t line) { return buffers + static_cast<size_t>((line % 3 + 3) % 3) * stride; };
        const ScatterRadius place{a, radial != 0, run.centre.centreX, run.centre.centreY, run.region.inverseHalfX,
                                  run.region.inverseHalfY, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY};
        // Later lines scatter only line +1 and take lines -1 and 0 from the buffers earlier calls
        // filled, so buffers are indexed by lineIndex mod 3, kept non-negative.
        for (int32_t k = c.firstLineOfStep ? -1 : 1; k <= 1; ++k) {
            PixelRecord* copy = buffer(lineIndex + k);
            ScatterLineCopy(engine, ring, 8 + k, place, {copy + 1, n});
            // Records 0 and n + 1 supply positions -1 and n to ScatterSmoothLine.
            copy[0] = copy[1];
            copy[n + 1] = copy[n];
        }
        for (int k = 0; k < 3; ++k) copies[k] = buffer(lineIndex + k - 1) + 1;
    }
    ScatterSmoothLine(copies[0], copies[1], copies[2], {run.lines.input, n}, {run.lines.output, n}, amount, limit);
}

}  // namespace kestrova
