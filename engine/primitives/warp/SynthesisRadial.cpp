#include "engine/primitives/warp/SynthesisRadial.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/warp/FoldedSource.h"

namespace kestrova {
namespace {

// How many layers the run's stack holds, counted as each step starts, and
// what a layer differing by d from the stack adds to it: the rounded d / m,
// floored, at [d + 255].
struct SynthesisStack {
    int32_t layers;
    double cosine, sine;
    std::array<int16_t, 511> share;
};

// (stack (m - 1) + layer + m / 2) / m, as stack + the share of the difference.
uint8_t meanOf(uint8_t stack, uint8_t layer, const std::array<int16_t, 511>& share) {
    return uint8_t(stack + share[size_t(layer - stack + 255)]);
}

}  // namespace

void SynthesisRadial(ImageEngine& engine, int32_t magnification, int32_t angle, int32_t layer) {
    if (!engine.executing()) {
        RecordStep(engine, SynthesisRadial, StepShape{1, 0, 1, 1}, magnification, angle, layer);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    SynthesisStack& stack = RunState<SynthesisStack>(engine);
    if (run.cursor.firstLineOfStep) {
        stack.layers = layer == kSynthesisFirst ? 1 : std::max(stack.layers, 0) + 1;
        const double turn = (angle % 360) * kRadiansPerDegree;
        stack.cosine = std::cos(turn);
        stack.sine = std::sin(turn);
        const int32_t m = stack.layers;
        for (int32_t d = -255; d <= 255; ++d) {
            const int32_t n = d + m / 2;  // floored division by m
            stack.share[size_t(d + 255)] = int16_t(n >= 0 ? n / m : -((-n + m - 1) / m));
        }
    }
    const int32_t m = stack.layers;
    const double shrink = 100.0 / std::clamp(magnification, 1, 1000);
    const double a = stack.cosine * shrink, b = stack.sine * shrink;
    const double mirror = layer == kSynthesisMirroredMean ? -1 : 1;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const ExecutionCursor& c = run.cursor;
    PixelRecord* line = run.lines.output;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        // Turned back by the angle: the output pixel's place in the layer.
        const double u = (x - cx) * mirror, v = y - cy;
        return SourceAt(FoldedInto(cx + a * u + b * v * mirror, r.spanX),
                        FoldedInto(cy - b * u * mirror + a * v, r.spanY));
    });
    if (m <= 1) return;
    // The stack so far: the step's input at this line.
    LineScratch scratch(engine.arena);
    PixelRecord* before = scratch.take<PixelRecord>(size_t(std::max(c.lineLength, 0)));
    if (!before) return;
    ReadCurrentLine(engine, run.stepInput, before);
    for (int32_t i = 0; i < c.lineLength; ++i) {
        PixelRecord& px = line[i];
        const PixelRecord& s = before[i];
        px.red = meanOf(s.red, px.red, stack.share);
        px.green = meanOf(s.green, px.green, stack.share);
        px.blue = meanOf(s.blue, px.blue, stack.share);
        px.alpha = meanOf(s.alpha, px.alpha, stack.share);
        px.luma = lumaOf(px);
    }
}

}  // namespace kestrova
