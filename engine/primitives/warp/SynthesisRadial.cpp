#include "engine/primitives/warp/SynthesisRadial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MappedLine.h"
#include "engine/core/Positions.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// How many layers the run's stack holds, counted as each step starts.
struct SynthesisStack {
    int32_t layers;
    double cosine, sine;
};

// v (pixel centres along an axis spanning `span`) folded back mirrored into 0..span.
double foldedInto(double v, double span) {
    if (!(span > 0)) return 0;
    return MirrorFolded(v / span + 10000) * span;
}

uint8_t meanOf(uint8_t stack, uint8_t layer, int32_t m) {
    return uint8_t((stack * (m - 1) + layer + m / 2) / m);
}

}  // namespace

void SynthesisRadial(ImageEngine& engine, int32_t magnification, int32_t angle, int32_t layer) {
    if (!engine.executing()) {
        RecordStep(engine, SynthesisRadial, StepShape{1, 1, 1, 1}, magnification, angle, layer);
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
    }
    const int32_t m = stack.layers;
    const double shrink = 100.0 / std::clamp(magnification, 1, 1000);
    const double a = stack.cosine * shrink, b = stack.sine * shrink;
    const double mirror = layer == kSynthesisMirroredMean ? -1 : 1;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const ExecutionCursor& c = run.cursor;
    PixelRecord* line = run.lines.output;
    const PixelRecord* before = run.lines.input;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        // Turned back by the angle: the output pixel's place in the layer.
        const double u = (x - cx) * mirror, v = y - cy;
        return SourceAt(foldedInto(cx + a * u + b * v * mirror, r.spanX),
                        foldedInto(cy - b * u * mirror + a * v, r.spanY));
    });
    if (m <= 1) return;
    for (int32_t i = 0; i < c.lineLength; ++i) {
        PixelRecord& px = line[i];
        const PixelRecord& s = before[i];
        px.red = meanOf(s.red, px.red, m);
        px.green = meanOf(s.green, px.green, m);
        px.blue = meanOf(s.blue, px.blue, m);
        px.alpha = meanOf(s.alpha, px.alpha, m);
        px.luma = lumaOf(px);
    }
}

}  // namespace kestrova
