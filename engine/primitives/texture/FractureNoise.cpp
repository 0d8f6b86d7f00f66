/*
 * Draws grey noise as a random walk kept in a profile with one entry per position along a line.
 * The step's first line seeds the profile by adding up random steps. Each line then walks the
 * profile forwards or backwards, averaging its running value with a new random step and the stored
 * entry. It writes the result back, so the next line continues from this one. The profile lives in
 * the arena's scratch area between lines, so the lines must run in order.
 */
#include "engine/primitives/texture/FractureNoise.h"

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// One random step of the walk: (2a + 1) * (r mod 10000) / 10000 - a, in 64
// bits so that no step size overflows.
int64_t randomStep(ImageEngine& random, int64_t step) {
    // With a = 3, the product (7 * (r mod 10000)) / 10000 lies in 0..6, giving steps -3..3. The
    // product is never negative, so the division rounds down.
    return (2 * step + 1) * int64_t(EngineRandom(random) % 10'000) / 10'000 - step;
}

}  // namespace

void StartFractureProfile(ImageEngine& random, int32_t step, std::span<int64_t> profile) {
    // The walk starts at a level from 0 to 255, since 9999 * 16 / 625 = 255.
    int64_t h = int64_t(EngineRandom(random) % 10'000) * 16 / 625;
    for (int64_t& entry : profile) {
        h += randomStep(random, step);
        entry = h;
    }
}

void FractureNoiseLine(ImageEngine& random, int32_t step, bool backwards, std::span<int64_t> profile,
                       std::span<const PixelRecord> in, std::span<PixelRecord> out) {
    const ptrdiff_t length = static_cast<ptrdiff_t>(profile.size());
    // An empty line returns before profile[first] would be read.
    if (length == 0) return;
    const ptrdiff_t first = backwards ? length - 1 : 0, stride = backwards ? -1 : 1;
    int64_t f = profile[size_t(first)];
    for (ptrdiff_t k = 0, pos = first; k < length; ++k, pos += stride) {
        const size_t i = size_t(pos);
        // The shift halves the sum and rounds down, for negative sums too. With f = 10, a step of
        // +2 and an entry of 20, f becomes 32 >> 1 = 16.
        f = (f + randomStep(random, step) + profile[i]) >> 1;
        // The stored value is what the next line averages with at this position.
        profile[i] = f;
        out[i] = in[i];
        out[i].blue = out[i].green = out[i].red = FoldGrey(f);
    }
}

void FractureNoise(ImageEngine& engine, int32_t step, int32_t direction) {
    if (!engine.executing()) {
        RecordStep(engine, FractureNoise, kLineStep, step, direction);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const size_t length = size_t(c.lineLength);
    // The profile lives from line to line in the scratch area; the lines run
    // in order, one after the other.
    LineScratch scratch(engine.arena);
    // Only the first length entries of a capacity-sized block are used.
    std::span<int64_t> profile{scratch.take<int64_t>(size_t(engine.arena.lineCapacity())), length};
    if (c.firstLineOfStep) StartFractureProfile(engine, step, profile);
    // In alternating mode, a line whose start coordinates have an odd sum runs backwards. For
    // example, a line starting at (0, 3) has sum 3, so it runs backwards.
    const bool backwards = direction == kFractureBackwards ||
                           (direction != kFractureForwards && ((c.lineStartX + c.lineStartY) & 1) != 0);
    FractureNoiseLine(engine, step, backwards, profile, {run.lines.input, length}, {run.lines.output, length});
}

}  // namespace kestrova
