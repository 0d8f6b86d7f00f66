// The footage-look, band, texture and scatter primitives, each recorded alone
// over a working-size picture, beside the bare copying step measured in the
// same run.

#include <benchmark/benchmark.h>

#include "bench/BenchPictures.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/displace/ShakeCopies.h"
#include "engine/primitives/displace/ShiftChannels.h"
#include "engine/primitives/displace/WaveformShift.h"
#include "engine/primitives/texture/FilmScratches.h"
#include "engine/primitives/texture/ScatterPattern.h"
#include "engine/primitives/texture/TextureOverlay.h"
#include "engine/primitives/tone/LocalContrast.h"
#include "engine/primitives/tone/RainbowVignette.h"

namespace kestrova::bench {
namespace {

// Runs `record` (which records the steps) over the working picture.
template <class Record>
void runLook(benchmark::State& state, Record record) {
    // The picture is made once, before the timed loop, so only recording and execution are timed.
    const DibPtr input = workingPicture();
    ImageEngine engine;
    for (auto _ : state) {
        engine.resetRun();
        // Set after each resetRun, so every iteration starts from the same seed (113 × 50 =
        // 5,650). Any case that draws random values then repeats the same work each time.
        SetSeed(engine, 113 * 50);
        record(engine);
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    // Items are pixels, as in the bare copy, so each case can be read as a multiple of
    // LooksBareCopyStep.
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}

// The reference measured in the same run.
void LooksBareCopyStep(benchmark::State& s) { runLook(s, [](ImageEngine& e) { CopyInputToOutput(e, {}); }); }
BENCHMARK(LooksBareCopyStep)->Unit(benchmark::kMillisecond);

// The R16 and R64 cases differ only in their first two arguments, 16, 128 against 64, 64.
void LooksLocalContrastR16(benchmark::State& s) { runLook(s, [](ImageEngine& e) { LocalContrast(e, 16, 128, 400, 100, 0); }); }
BENCHMARK(LooksLocalContrastR16)->Unit(benchmark::kMillisecond);

void LooksLocalContrastR64(benchmark::State& s) { runLook(s, [](ImageEngine& e) { LocalContrast(e, 64, 64, 400, 100, 0); }); }
BENCHMARK(LooksLocalContrastR64)->Unit(benchmark::kMillisecond);

// The Grain and HdrGrain cases repeat R16 with the last argument changed from 0 to 50 and -50.
void LooksLocalContrastGrain(benchmark::State& s) { runLook(s, [](ImageEngine& e) { LocalContrast(e, 16, 128, 400, 100, 50); }); }
BENCHMARK(LooksLocalContrastGrain)->Unit(benchmark::kMillisecond);

void LooksLocalContrastHdrGrain(benchmark::State& s) { runLook(s, [](ImageEngine& e) { LocalContrast(e, 16, 128, 400, 100, -50); }); }
BENCHMARK(LooksLocalContrastHdrGrain)->Unit(benchmark::kMillisecond);

void LooksShiftChannels(benchmark::State& s) {
    // 3 << 16 places 3 in the upper 16 bits of the word (196,608). 0x00020002 holds 2 in each
    // 16-bit half.
    runLook(s, [](ImageEngine& e) { ShiftChannels(e, 0xFFFB, 3 << 16, 0x00020002, 100); });
}
BENCHMARK(LooksShiftChannels)->Unit(benchmark::kMillisecond);

void LooksShakeCopiesCircle(benchmark::State& s) {
    // Against the LineFade case below, the first argument is 8 instead of 1 and the last three are
    // 0, 0, 0 instead of -1, 0, 1.
    runLook(s, [](ImageEngine& e) { ShakeCopies(e, 8, 10, 100, 30, 0, 0, 0); });
}
BENCHMARK(LooksShakeCopiesCircle)->Unit(benchmark::kMillisecond);

void LooksShakeCopiesLineFade(benchmark::State& s) {
    runLook(s, [](ImageEngine& e) { ShakeCopies(e, 1, 10, 100, 30, -1, 0, 1); });
}
BENCHMARK(LooksShakeCopiesLineFade)->Unit(benchmark::kMillisecond);

void LooksRainbowVignette(benchmark::State& s) {
    // Three fields are packed into one word: 360 from bit 16 up, 100 in bits 8–15, 50 in bits 0–7.
    // That gives 23,592,960 + 25,600 + 50 = 23,618,610. The 360 needs the top field because it
    // does not fit in 8 bits.
    runLook(s, [](ImageEngine& e) { RainbowVignette(e, 50, (360 << 16) + (100 << 8) + 50); });
}
BENCHMARK(LooksRainbowVignette)->Unit(benchmark::kMillisecond);

void LooksFilmScratches(benchmark::State& s) {
    runLook(s, [](ImageEngine& e) {
        // Recorded before FilmScratches, so that step runs columns first.
        SetColumnsFirst(e);
        FilmScratches(e, 20, 60);
    });
}
BENCHMARK(LooksFilmScratches)->Unit(benchmark::kMillisecond);

void LooksWaveformShift(benchmark::State& s) {
    runLook(s, [](ImageEngine& e) { WaveformShift(e, 0, 4, 20, 4, 20, 1, 0); });
}
BENCHMARK(LooksWaveformShift)->Unit(benchmark::kMillisecond);

void LooksScatterPatternPoints(benchmark::State& s) {
    runLook(s, [](ImageEngine& e) {
        // Fields not named keep their defaults. This case uses width 1 at full density, while the
        // Rings case uses width 16 at density 50.
        ScatterPattern(e, {.type = kBandsAcrossLines, .width = 1, .density = 100, .hue2 = 360, .saturation2 = 100,
                           .lightness2 = 100});
    });
}
BENCHMARK(LooksScatterPatternPoints)->Unit(benchmark::kMillisecond);

void LooksScatterPatternRings(benchmark::State& s) {
    runLook(s, [](ImageEngine& e) {
        ScatterPattern(e, {.type = kBandRings, .width = 16, .density = 50, .hue2 = 360, .saturation2 = 100,
                           .lightness2 = 100});
    });
}
BENCHMARK(LooksScatterPatternRings)->Unit(benchmark::kMillisecond);

void LooksTextureOverlay(benchmark::State& s) { runLook(s, [](ImageEngine& e) { TextureOverlay(e, 64, 0, 255); }); }
BENCHMARK(LooksTextureOverlay)->Unit(benchmark::kMillisecond);

// The Sharpen and Scatter cases differ in the first three arguments, 0, 400, 0 against 3, -50, 1,
// with the last argument 64 in both.
void LooksScatterSmoothSharpen(benchmark::State& s) { runLook(s, [](ImageEngine& e) { ScatterSmooth(e, 0, 400, 0, 64); }); }
BENCHMARK(LooksScatterSmoothSharpen)->Unit(benchmark::kMillisecond);

void LooksScatterSmoothScatter(benchmark::State& s) { runLook(s, [](ImageEngine& e) { ScatterSmooth(e, 3, -50, 1, 64); }); }
BENCHMARK(LooksScatterSmoothScatter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
