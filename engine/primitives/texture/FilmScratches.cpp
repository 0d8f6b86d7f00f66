/*
 * Scratches chosen lines of the step by pulling each line's blue, green and red towards a grey
 * level. On the step's first line, a shuffle of 0..99 drawn from the engine's random sequence
 * picks which lines get a scratch. Each picked line gets a random level and strength in arrays
 * taken from the arena's scratch area, and every other line gets zeros. Each later line takes the
 * same two arrays again and reads the entry for its own index. A strength of 0 leaves a line
 * unchanged.
 */
#include "engine/primitives/texture/FilmScratches.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/colour/ColourOperations.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {

// Weight 0 gives (ch * 256) >> 8 = ch, and weight 256 gives the level. For channel 200, weight 64
// and level 100: (200 * 192 + 6400) >> 8 = 175. clamp255 bounds the result when the weight lies
// outside 0..256.
void FilmScratchLine(std::span<const PixelRecord> input, std::span<PixelRecord> output, int32_t weight,
                     int32_t level) {
    for (size_t i = 0; i < input.size(); ++i) {
        PixelRecord p = input[i];
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch)
            *ch = static_cast<uint8_t>(clamp255((*ch * (256 - weight) + weight * level) >> 8));
        output[i] = p;
    }
}

void FilmScratches(ImageEngine& engine, int32_t count, int32_t concentration) {
    if (!engine.executing()) {
        RecordStep(engine, FilmScratches, kLineStep, count, concentration);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    // One (level, strength) pair per line of the step, in the general scratch area.
    LineScratch scratch(engine.arena);
    const size_t capacity = static_cast<size_t>(engine.arena.lineCapacity());
    int32_t* level = scratch.take<int32_t>(capacity);
    int32_t* strength = scratch.take<int32_t>(capacity);

    if (c.firstLineOfStep) {
        // Shuffle 0..99 so that every number moves, then scratch the lines the
        // first `count` numbers name.
        std::array<int32_t, 100> order;
        std::iota(order.begin(), order.end(), 0);
        // (r mod ((99 - k) * 97)) / 97 lies in 0 .. 98 - k, so each swap partner is one of the
        // later positions k + 1 .. 99.
        for (uint32_t k = 0; k < 99; ++k) {
            const uint32_t r = EngineRandom(engine);
            std::swap(order[k], order[k + 1 + (r % ((99 - k) * 97)) / 97]);
        }
        std::fill_n(level, c.lineCount, 0);
        std::fill_n(strength, c.lineCount, 0);
        const int32_t scratches = std::clamp(count, 0, 100);  // the list has 100 numbers
        for (int32_t k = 0; k < scratches; ++k) {
            const int32_t t = static_cast<int32_t>(int64_t(order[static_cast<size_t>(k)]) * c.lineCount / 100);
            // 9999 * 16 / 625 = 255, so level and strength both lie in 0..255.
            level[t] = static_cast<int32_t>(EngineRandom(engine) % 10000 * 16 / 625);
            strength[t] = static_cast<int32_t>(EngineRandom(engine) % 10000 * 16 / 625);
        }
    }
    const int32_t t = c.lineOffsetX + c.lineOffsetY;
    const size_t n = static_cast<size_t>(c.lineLength);
    // A concentration of 50 with strength 200 gives weight 100. Lines no scratch landed on have
    // strength 0, so their weight is 0.
    const int32_t weight = concentration * strength[t] / 100;
    FilmScratchLine({run.lines.input, n}, {run.lines.output, n}, weight, level[t]);
}

}  // namespace kestrova
