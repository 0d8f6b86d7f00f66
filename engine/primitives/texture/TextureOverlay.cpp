/*
 * Overlays a random-walk texture on the red, green and blue bytes of each line. The first line of
 * a step builds the output table and the per-channel step limits, and starts three walks along the
 * line from one generator. Every line then moves each walk value by one random step, averages it
 * over a 9-pixel window and maps the mean through the table into the pixel. The means go to the
 * other parity buffer. The generator state and table persist in the run's TextureOverlayState
 * between lines.
 */
#include "engine/primitives/texture/TextureOverlay.h"

#include <algorithm>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {

int32_t ReflectWalk(int32_t v) {
    while (v < 0 || v > 255) v = v < 0 ? -v : 511 - v;
    return v;
}

std::array<uint8_t, 256> TextureOutputTable(int32_t low, int32_t high) {
    // low >= high falls back to the full range. With 64..192, index 255 gives 192 and 128 gives
    // 128.
    const int32_t lo = low < high ? low : 0, hi = low < high ? high : 255;
    std::array<uint8_t, 256> table;
    for (int32_t i = 0; i < 256; ++i) table[static_cast<size_t>(i)] = static_cast<uint8_t>(lo + i * (hi - lo) / 255);
    return table;
}

void StepTextureWalks(TextureWalks walks, int32_t length, const int32_t limits[3], int32_t roughness,
                      TextureGenerator& generator) {
    for (int32_t i = 0; i < length; ++i)
        for (int ch = 0; ch < 3; ++ch) {
            int32_t& v = walks.channel[static_cast<size_t>(ch)][i];
            // A step lies in -roughness .. limit - 1 - roughness; roughness 0 gives a limit of 1
            // and no movement.
            v = ReflectWalk(v + generator.next() % limits[ch] - roughness);
        }
}

void SmoothTextureWalks(TextureWalks walks, TextureWalks next, std::span<const PixelRecord> input,
                        std::span<PixelRecord> output, const std::array<uint8_t, 256>& table) {
    const int32_t n = static_cast<int32_t>(input.size());
    // Copying the whole line first keeps alpha and the other bytes.
    for (size_t i = 0; i < input.size(); ++i) output[i] = input[i];
    for (int ch = 0; ch < 3; ++ch) {
        const int32_t* w = walks.channel[static_cast<size_t>(ch)];
        int32_t* kept = next.channel[static_cast<size_t>(ch)];
        const int byte = 2 - ch;  // red, green, blue are bytes 2, 1, 0
        // A running sum over the window i - 4 .. i + 4 within the line.
        int32_t sum = 0;
        for (int32_t k = 0; k <= std::min(4, n - 1); ++k) sum += w[k];
        for (int32_t i = 0; i < n; ++i) {
            const int32_t first = std::max(0, i - 4), last = std::min(n - 1, i + 4);
            // The window shrinks at the line ends: pixel 0 averages only w[0..4]. A mean of 0..255
            // values indexes the table safely.
            const int32_t mean = sum / (last - first + 1);
            kept[i] = mean;
            reinterpret_cast<uint8_t*>(&output[static_cast<size_t>(i)])[byte] = table[static_cast<size_t>(mean)];
            // Slides the window: w[i + 5] enters and w[i - 4] leaves before the next pixel.
            if (i + 5 < n) sum += w[i + 5];
            if (i - 4 >= 0) sum -= w[i - 4];
        }
    }
}

void TextureOverlay(ImageEngine& engine, int32_t roughness, int32_t low, int32_t high) {
    if (!engine.executing()) {
        RecordStep(engine, TextureOverlay, kLineStep, roughness, low, high);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    TextureOverlayState& state = RunState<TextureOverlayState>(engine);
    // Walks longer than a byte's range could leave it; callers pass 32..128.
    const int32_t a = ClampPick(roughness, 0, 255);
    const size_t capacity = static_cast<size_t>(engine.arena.lineCapacity());
    LineScratch scratch(engine.arena);
    // Two buffer sets alternate by line parity; each line's smoothed values go to the other set.
    TextureWalks parity[2];
    for (TextureWalks& walks : parity)
        for (int32_t*& channel : walks.channel) channel = scratch.take<int32_t>(capacity);
    const int32_t n = c.lineLength;
    const int32_t lineIndex = c.lineStartX + c.lineStartY;
    TextureWalks& walks = parity[lineIndex & 1];
    TextureWalks& next = parity[(lineIndex & 1) ^ 1];

    TextureGenerator generator{state.generatorState};
    if (c.firstLineOfStep) {
        state.table = TextureOutputTable(low, high);
        // The texture continues from line to line; EngineRandom only sets the
        // step limits, which differ between rows and columns.
        generator.state = engine.randomState;
        const int32_t seed = run.settings.seed;
        // Reseeds the engine generator from the run's seed, offset by 10000 for columns, so the
        // limits repeat for a seed.
        engine.randomState = static_cast<uint32_t>(c.columns ? seed + 10000 : seed);
        for (int32_t& limit : state.limits)
            limit = seed != 0 ? (a * (static_cast<int32_t>(EngineRandom(engine) % 48) + 2048) >> 10) + 1
                              : (a * 2064 >> 10) + 1;
        // Start the walks anywhere in 0..255, then walk along the line.
        for (int ch = 0; ch < 3; ++ch) walks.channel[static_cast<size_t>(ch)][0] = generator.next() & 0xFF;
        for (int32_t i = 1; i < n; ++i)
            for (int ch = 0; ch < 3; ++ch) {
                int32_t* w = walks.channel[static_cast<size_t>(ch)];
                w[i] = ReflectWalk(w[i - 1] + generator.next() % state.limits[ch] - a);
            }
    }
    // On the first line the freshly started walks also take this step.
    StepTextureWalks(walks, n, state.limits.data(), a, generator);
    state.generatorState = generator.state;
    const size_t length = static_cast<size_t>(n);
    SmoothTextureWalks(walks, next, {run.lines.input, length}, {run.lines.output, length}, state.table);
}

}  // namespace kestrova
