/*
 * Renders grey value noise. Each pixel starts as a hashed white-noise byte; octaves - 1 coarser
 * value-noise layers are then blended in, from fine to coarse, and the result may be stretched to
 * the full range. NoiseLayerValue computes one pixel, while NoiseLayerLine computes a whole line
 * octave by octave with the same integer arithmetic, so both give equal values. RenderNoiseLayer
 * fills the shared NoiseLayerSettings on a step's first line, drawing the pattern offset from
 * EngineRandom. Every line then reads those settings and writes the grey into blue, green and red.
 */
#include "engine/primitives/texture/RenderNoiseLayer.h"

#include <algorithm>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

constexpr int32_t kStretch[10] = {0, 16, 32, 48, 54, 60, 64, 68, 70, 72};

// The value noise of one octave at (px, py) (pattern offset added): cells of
// 2^(10 - shift) pixels, blended between the hashes of their corners.
inline int32_t octaveValue(int32_t px, int32_t py, int32_t shift) {
    // Scaling by 2^shift and splitting at 1,024 gives cells of 2^(10 - shift) pixels: with shift
    // 9, px = 3 gives tx = 1,536, cell 1 and fx = 512, halfway across. Both weight pairs sum to
    // 1,024, so >> 20 returns 0..255.
    const int32_t tx = px << shift, ty = py << shift;
    const int32_t ix = tx >> 10, iy = ty >> 10, fx = tx & 0x3FF, fy = ty & 0x3FF;
    const int32_t c = ix + iy * 57;
    return ((1024 - fy) * ((1024 - fx) * NoiseHash(c) + fx * NoiseHash(c + 1)) +
            fy * ((1024 - fx) * NoiseHash(c + 57) + fx * NoiseHash(c + 58))) >> 20;
}

// Each octave mixed into what the finer ones made.
inline int32_t mixedOctave(int32_t acc, int32_t v) { return (acc * 160 + v * 96) >> 8; }

// The contrast spread by the table for the octaves.
inline int32_t stretched(int32_t acc, int32_t octaves) {
    // The table is indexed by octaves - 1, so octaves must be 1..10. With octaves 4, o = 48: 48
    // maps to 0, 207 to 255 and 127 to 126.
    const int32_t o = kStretch[octaves - 1];
    return (ClampPick(acc, o, 255 - o) - o) * 255 / (255 - 2 * o);
}

}  // namespace

int32_t NoiseHash(int32_t v) {
    // Unsigned arithmetic makes the wrapping multiplications well defined.
    const uint32_t u = (static_cast<uint32_t>(v) << 13) ^ static_cast<uint32_t>(v);
    const uint32_t h = u * (u * u * u * 15'731u + 789'221u) + 580'877u;
    return static_cast<int32_t>((h >> 16) & 0xFF);
}

int32_t NoiseLayerValue(const NoiseLayerSettings& s, int32_t x, int32_t y) {
    const int32_t px = x + s.x0, py = y + s.y0;
    // The loop runs octaves - 1 times: octaves 1 keeps only the white noise, and octaves 10 runs
    // shifts 9 down to 1. Each mix is a 160/96 weighted average, so acc stays within 0..255.
    int32_t acc = NoiseHash(py * 57 + px);
    // Shifts 9, 8, ... : cells of 2, 4, ... pixels, from fine to coarse.
    for (int32_t shift = 9; shift > 10 - s.octaves; --shift) acc = mixedOctave(acc, octaveValue(px, py, shift));
    if (s.stretch != 0) acc = stretched(acc, s.octaves);
    return acc;
}

KESTROVA_VECTOR_LOOPS
void NoiseLayerLine(const NoiseLayerSettings& s, int32_t x, int32_t y, int32_t alongX, int32_t alongY, int32_t count,
                    int32_t* values) {
    const int32_t px = x + s.x0, py = y + s.y0;
    // The same start as NoiseLayerValue for each pixel. The octave loop is outermost, so each
    // inner loop applies one formula across the line.
    for (int32_t i = 0; i < count; ++i) values[i] = NoiseHash((py + i * alongY) * 57 + px + i * alongX);
    for (int32_t shift = 9; shift > 10 - s.octaves; --shift)
        for (int32_t i = 0; i < count; ++i)
            values[i] = mixedOctave(values[i], octaveValue(px + i * alongX, py + i * alongY, shift));
    if (s.stretch == 0) return;
    for (int32_t i = 0; i < count; ++i) values[i] = stretched(values[i], s.octaves);
}

void RenderNoiseLayer(ImageEngine& engine, int32_t octaves, int32_t seed, int32_t stretch) {
    if (!engine.executing()) {
        RecordStep(engine, RenderNoiseLayer, EitherWay(kIndependentLineStep), octaves, seed, stretch);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    NoiseLayerSettings* settings = &RunState<NoiseLayerSettings>(engine);
    if (c.firstLineOfStep) {
        if (seed != 0) engine.randomState = static_cast<uint32_t>(seed);
        // Clamped to 1..10 so that stretched can index its table.
        settings->octaves = ClampPick(octaves, 1, 10);
        // int64 keeps 9,999 x width from overflowing. x0 is drawn before y0, and this fixed order
        // fixes the pattern for a given random state.
        settings->x0 = static_cast<int32_t>(int64_t(EngineRandom(engine) % 10'000) * run.region.width / 10'000);
        settings->y0 = static_cast<int32_t>(int64_t(EngineRandom(engine) % 10'000) * run.region.height / 10'000);
        settings->stretch = stretch;
    }
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    LineScratch scratch(engine.arena);
    int32_t* values = scratch.take<int32_t>(size_t(std::max(c.lineLength, 0)));
    if (!values) return;
    NoiseLayerLine(*settings, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, c.lineLength, values);
    for (int32_t i = 0; i < c.lineLength; ++i) {
        const uint8_t grey = static_cast<uint8_t>(values[i]);
        // Copies the whole record first, then overwrites the three colours, so the other bytes
        // pass through unchanged.
        out[i] = in[i];
        out[i].blue = out[i].green = out[i].red = grey;
    }
}

}  // namespace kestrova
