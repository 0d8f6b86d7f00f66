// The histogram, colour-space and channel-arithmetic primitives over a
// working-size picture, beside the bare copying step in the same run.

#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchPictures.h"
#include "engine/core/BasicSteps.h"
#include "engine/executor/ExecuteSteps.h"
#include "engine/primitives/tone/ChannelArithmetic.h"
#include "engine/primitives/tone/ColourSpaceAdjustments.h"
#include "engine/primitives/tone/HistogramPrimitives.h"

namespace kestrova::bench {
namespace {

// Times the histogram, colour-space and channel-arithmetic steps, each through runStep. runStep
// fetches the input picture once and keeps one ImageEngine for the whole benchmark. Each iteration
// resets the engine's run, lets the caller's lambda record its steps, executes them against the
// input, and keeps the output alive through DoNotOptimize so the work is not discarded. No thread
// count is set here, so steps run at whatever count ImageEngine starts with. The wrappers below
// differ only in their lambda, and each is registered without an argument.
void runStep(benchmark::State& state, const std::function<void(ImageEngine&)>& record) {
    const DibPtr input = workingPicture();
    ImageEngine engine;
    for (auto _ : state) {
        // resetRun comes before each recording, so each pass starts from a reset run rather than
        // the previous pass's recorded state.
        engine.resetRun();
        record(engine);
        DibPtr output = ExecuteSteps(engine, input.get());
        benchmark::DoNotOptimize(output.get());
    }
    // Items are pixels: iterations times pixelCount. A 1,280 x 1,024 picture adds 1,310,720 per
    // iteration, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * input->pixelCount());
}

// BareStep records only the copy, the baseline that every other step here is compared with in the
// same run.
void BareStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { CopyInputToOutput(e, {}); }); }
void EqualizeHistogramStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { EqualizeHistogram(e, 0, 100); }); }
void StretchHistogramStep(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) { StretchHistogram(e, 4, 1000, 1000); });
}
void SplitByThresholdsStep(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) { SplitByThresholds(e, 50, 50, 50); });
}
void EqualizeSaturationStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { EqualizeSaturation(e, 100); }); }
void EqualizeValueStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { EqualizeValue(e, 100); }); }
void WhiteBalanceStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { WhiteBalance(e, 30, 400); }); }
void AdjustXyzStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { AdjustXyz(e, 10, -10, 5); }); }
void AdjustYiqStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { AdjustYiq(e, 10, 20, -30); }); }
void AdjustCmykStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { AdjustCmyk(e, 30, 0, -30, 10); }); }
void MixChannelsStep(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) { MixChannels(e, 80, 200, -150, 0, 100, 0, 0, 0, 100); });
}
void ColourTemperatureStep(benchmark::State& s) { runStep(s, [](ImageEngine& e) { ColourTemperature(e, 3000, 100); }); }
void TwoColourToneStep(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) { TwoColourTone(e, 0x5023FD, 0xB9FA34); });
}
void ChannelArithmeticTable(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) {
        // Designated initializers set only the named fields, and every other field keeps its
        // default member value. The names must follow the struct's declaration order, so a newly
        // added field has to be listed in that order too.
        ChannelArithmetic(e, {.mode = kArithmeticMode, .addend = 10, .multiplier = 2, .divisor = 1, .modulus = 256,
                              .rotation = 1, .andMask = 255, .upperBound = 255});
    });
}
void ChannelArithmeticHsv(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) {
        // This variant selects channel 8 and the repetition mode, leaving every arithmetic field
        // at its default.
        ChannelArithmetic(e, {.channel = 8, .mode = kRepetitionMode, .periods = 4, .dose = 100});
    });
}
void ChannelArithmeticBayer(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) {
        ChannelArithmetic(e, {.mode = kDitheredLevelsMode, .method = 2, .levels = 4, .threshold = 128, .cellSize = 1});
    });
}
void ChannelArithmeticFloydSteinberg(benchmark::State& s) {
    runStep(s, [](ImageEngine& e) {
        // ChannelArithmeticBayer and ChannelArithmeticFloydSteinberg differ only in method (2
        // against 8) and levels (4 against 2); the threshold is 128 and the cell size 1 in both.
        ChannelArithmetic(e, {.mode = kDitheredLevelsMode, .method = 8, .levels = 2, .threshold = 128, .cellSize = 1});
    });
}

// Each wrapper is registered once with no Arg, so runStep never reads state.range.
BENCHMARK(BareStep)->Unit(benchmark::kMillisecond);
BENCHMARK(EqualizeHistogramStep)->Unit(benchmark::kMillisecond);
BENCHMARK(StretchHistogramStep)->Unit(benchmark::kMillisecond);
BENCHMARK(SplitByThresholdsStep)->Unit(benchmark::kMillisecond);
BENCHMARK(EqualizeSaturationStep)->Unit(benchmark::kMillisecond);
BENCHMARK(EqualizeValueStep)->Unit(benchmark::kMillisecond);
BENCHMARK(WhiteBalanceStep)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustXyzStep)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustYiqStep)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustCmykStep)->Unit(benchmark::kMillisecond);
BENCHMARK(MixChannelsStep)->Unit(benchmark::kMillisecond);
BENCHMARK(ColourTemperatureStep)->Unit(benchmark::kMillisecond);
BENCHMARK(TwoColourToneStep)->Unit(benchmark::kMillisecond);
BENCHMARK(ChannelArithmeticTable)->Unit(benchmark::kMillisecond);
BENCHMARK(ChannelArithmeticHsv)->Unit(benchmark::kMillisecond);
BENCHMARK(ChannelArithmeticBayer)->Unit(benchmark::kMillisecond);
BENCHMARK(ChannelArithmeticFloydSteinberg)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrova::bench
