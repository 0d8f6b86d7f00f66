// The input adjustments of a step: applied by the executor to every freshly
// read ring line (padding included) before the step function sees it. Tables
// are built once per step, on its first line.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/ToneCurves.h"
#include "engine/stages/PostStageFamilies.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

using Adjustments = std::array<int32_t, kInputAdjustmentWords>;

// Sums the line into the cast accumulators; on the step's last line turns the
// sums into the offsets that bring each channel to the mean grey, and the mean
// luma. The sums are kept in 64 bits so that long pictures cannot overflow
// them; the engine's four accumulators receive the results.
void measureCast(ImageEngine& engine, const PixelRecord* line, int32_t n) {
    InputAdjustmentState& state = RunState<InputAdjustmentState>(engine);
    const RunBlock& run = engine.run;
    const int32_t stamp = run.cursor.stepIndex + 1;
    if (state.castStamp != stamp) {
        state.castStamp = stamp;
        state.castSums = {};
        engine.cast = {};
    }
    for (int32_t i = 0; i < n; ++i) {
        state.castSums[0] += line[i].red;
        state.castSums[1] += line[i].green;
        state.castSums[2] += line[i].blue;
    }
    state.castSums[3] += n;
    // Ring line 16 is the last one read on every line.
    const bool lastRead = line == run.lines.ring[WorkArena::kRingLines - 1];
    if (!run.cursor.lastLine || !lastRead || state.castSums[3] == 0) return;
    const int64_t count = state.castSums[3];
    const int32_t r = int32_t(state.castSums[0] / count), g = int32_t(state.castSums[1] / count),
                  b = int32_t(state.castSums[2] / count);
    const int32_t grey = (r + g + b) / 3;
    engine.cast = {grey - r, grey - g, grey - b, (g * 587 + r * 299 + b * 114) / 1000};
}

// The tone tables: the curve chain, shifted per channel by the measured cast
// and tinted towards the engine's square or inverse-square curve.
void buildToneTables(const ImageEngine& engine, const Adjustments& a, ChannelTables& tone) {
    std::array<int32_t, 256> curve;
    for (int32_t i = 0; i < 256; ++i) {
        const double v = curveL(curveS(curveG(curveE(i, a[kInputExponent]), a[kInputGain]), a[kInputSContrast]),
                                a[kInputLinearContrast]);
        curve[i] = clamp255(int32_t(v));
    }
    const auto& square = engine.tables.squareCurve;
    const auto& inverseSquare = engine.tables.inverseSquareCurve;
    const int32_t k = weightOf(a[kInputCurveTint]);
    const bool warm = a[kInputCurveTint] >= 0;
    struct Tint {
        const std::array<uint8_t, 256>* curve;
        int32_t weight;
        int32_t castOffset;
    };
    // Indexed 0 blue, 1 green, 2 red.
    const std::array<Tint, 3> tints{{
        {warm ? &square : &inverseSquare, warm ? 3 * k / 4 : k, engine.cast[2]},
        {&inverseSquare, k >> 1, engine.cast[1]},
        {warm ? &inverseSquare : &square, warm ? k : 3 * k / 4, engine.cast[0]},
    }};
    for (int32_t c = 0; c < 3; ++c) {
        const Tint& t = tints[c];
        for (int32_t i = 0; i < 256; ++i) {
            const int32_t j = clamp255(int32_t(int64_t(a[kInputCastCorrection]) * t.castOffset / 100) + i);
            const int32_t toned = curve[j];
            tone[c][i] = uint8_t(clamp255((toned * (256 - t.weight) + (*t.curve)[toned] * t.weight) >> 8));
        }
    }
}

void prepareTables(ImageEngine& engine, const Adjustments& a) {
    InputAdjustmentState& state = RunState<InputAdjustmentState>(engine);
    const int32_t stamp = engine.run.cursor.stepIndex + 1;
    if (state.stamp == stamp) return;
    state.stamp = stamp;
    buildToneTables(engine, a, state.tone);
    for (int32_t i = 0; i < 256; ++i) state.value[i] = uint8_t(clamp255(int32_t(curveE(i, a[kInputValueCurve]))));
}

void applyTone(const ChannelTables& tone, PixelRecord* line, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        uint8_t* ch = channels(line[i]);
        for (int32_t k = 0; k < 3; ++k) ch[k] = tone[k][ch[k]];
    }
}

void saturate(PixelRecord* line, int32_t n, int32_t w) {
    const int32_t s = weightOf(w);
    for (int32_t i = 0; i < n; ++i) {
        uint8_t* ch = channels(line[i]);
        const int32_t luma = lumaOf(line[i]);
        const int32_t old[3] = {ch[0], ch[1], ch[2]};
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t others = old[(k + 1) % 3] + old[(k + 2) % 3];
            ch[k] = uint8_t(w < 0 ? clamp255(((256 - s) * old[k] + luma * s) >> 8)
                                  : clamp255(old[k] + (((2 * old[k] - others) * s) >> 8)));
        }
    }
}

// Level count 1 would divide by zero: it counts as off, like 0.
void posterize(PixelRecord* line, int32_t n, int32_t levels) {
    for (int32_t i = 0; i < n; ++i) {
        uint8_t* ch = channels(line[i]);
        for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255(((ch[k] * levels) >> 8) * 255 / (levels - 1)));
    }
}

// Pure or grey noise: a random corner of the colour cube, greyed by the
// greyness and mixed over the pixel by the strength.
void addNoise(ImageEngine& engine, const Adjustments& a, PixelRecord* line, int32_t n) {
    const int64_t limit = int64_t(a[kInputNoiseProbability]) * 1'234'567 / 100;
    const int32_t kGrey = weightOf(a[kInputNoiseGreyness]), kStrength = weightOf(a[kInputNoiseStrength]);
    // Bits 8, 9, 10 of the draw choose red, green, blue: the eight greyed
    // corners, weighed by the strength, worked out once for the line.
    int32_t noise[8][3];
    for (uint32_t corner = 0; corner < 8; ++corner) {
        const int32_t bit[3] = {int32_t((corner >> 2) & 1), int32_t((corner >> 1) & 1), int32_t(corner & 1)};
        const int32_t grey = lumaOf(bit[2] * 255, bit[1] * 255, bit[0] * 255);
        for (int32_t k = 0; k < 3; ++k) noise[corner][k] = ((bit[k] * 255 * (256 - kGrey) + grey * kGrey) >> 8) * kStrength;
    }
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t r = EngineRandom(engine) % 1'234'567u;
        if (int64_t(r) >= limit) continue;
        const int32_t* corner = noise[(r >> 8) & 7];
        uint8_t* ch = channels(line[i]);
        for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t(clamp255((corner[k] + ch[k] * (256 - kStrength)) >> 8));
    }
}

void applyChannelMode(int32_t mode, PixelRecord* line, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        PixelRecord& p = line[i];
        switch (mode) {
        case kInputRedOnly: p.blue = p.green = 0; break;
        case kInputGreenOnly: p.blue = p.red = 0; break;
        case kInputBlueOnly: p.green = p.red = 0; break;
        case kInputGrey: p.blue = p.green = p.red = lumaOf(p); break;
        case kInputLuma16: {
            // The luma with 8 bits of fraction: blue the low byte, green the high.
            const int32_t luma256 = (p.red * 299 + p.green * 587 + p.blue * 114) * 256 / 1000;
            p.blue = uint8_t(luma256 & 0xFF);
            p.green = uint8_t(luma256 >> 8);
            break;
        }
        case kInputLumaByte: p.luma = lumaOf(p); break;
        default: break;
        }
    }
}

}  // namespace

void AdjustInputLine(ImageEngine& engine, const Adjustments& a, int32_t n, PixelRecord* line) {
    if (a[kInputMeasureCast]) measureCast(engine, line, n);
    if (a[kInputAlphaToGrey]) {  // transparency shown as light
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t grey = uint8_t(255 - line[i].alpha);
            line[i].blue = line[i].green = line[i].red = grey;
            line[i].alpha = 255;
        }
    }
    if (a[kInputInvert]) {
        for (int32_t i = 0; i < n; ++i) {
            line[i].blue = uint8_t(255 - line[i].blue);
            line[i].green = uint8_t(255 - line[i].green);
            line[i].red = uint8_t(255 - line[i].red);
        }
    }
    const bool tone = a[kInputCastCorrection] || a[kInputCurveTint] || a[kInputExponent] || a[kInputGain] ||
                      a[kInputSContrast] || a[kInputLinearContrast];
    if (tone || a[kInputValueCurve]) prepareTables(engine, a);
    const InputAdjustmentState& state = RunState<InputAdjustmentState>(engine);
    if (tone) applyTone(state.tone, line, n);
    if (a[kInputValueCurve]) ApplyValueCurve(state.value, line, n);
    if (a[kInputSaturation]) saturate(line, n, a[kInputSaturation]);
    if (a[kInputLevelCount] >= 2) posterize(line, n, a[kInputLevelCount]);
    if (a[kInputNoiseProbability] && a[kInputNoiseStrength]) addNoise(engine, a, line, n);
    if (a[kInputChannelMode]) applyChannelMode(a[kInputChannelMode], line, n);
}

}  // namespace kestrova
