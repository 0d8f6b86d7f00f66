#include "engine/primitives/scene/SpiderWeb.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/scene/ThreadCanvas.h"

namespace kestrova {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

struct SpiderWebCanvas {
    ThreadCanvas canvas;
};

void DrawWeb(ThreadCanvas& canvas, const RunBlock& run, int32_t size, int32_t turns, int32_t spokes) {
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double reach = std::max(run.region.halfMin, 1.0) * std::clamp(size, 1, 400) / 100.0;
    spokes = std::clamp(spokes, 3, 64);
    turns = std::clamp(turns, 1, 64);
    // Spokes a little uneven, as a spider spins them: a fixed pattern of
    // offsets of up to a fifth of the gap between them.
    std::vector<double> angles(size_t(spokes) + 1);
    for (int32_t k = 0; k < spokes; ++k) {
        const double wobble = 0.2 * std::sin(k * 2.399 + 0.7);
        angles[size_t(k)] = (k + wobble) * kTurn / spokes - kTurn / 4;
    }
    angles[size_t(spokes)] = angles[0] + kTurn;
    // Spoke lengths vary a little too, so the web's rim is not a circle.
    std::vector<double> lengths(size_t(spokes) + 1);
    for (int32_t k = 0; k < spokes; ++k) lengths[size_t(k)] = reach * (0.88 + 0.12 * std::cos(k * 1.7 + 0.3));
    lengths[size_t(spokes)] = lengths[0];
    const double threadWidth = std::max(0.6, reach / 300);
    for (int32_t k = 0; k < spokes; ++k) {
        const double a = angles[size_t(k)], r = lengths[size_t(k)];
        canvas.stroke(cx, cy, cx + std::cos(a) * r, cy + std::sin(a) * r, threadWidth);
    }
    // The spiral: one crossing per spoke, its radius growing evenly from the
    // hub to the rim over `turns` rounds; between two spokes the thread sags
    // inwards by a share of the gap.
    const double hub = 0.12;
    const int32_t crossings = turns * spokes;
    auto point = [&](int32_t i, double& x, double& y) {
        const int32_t k = i % spokes;
        const double share = hub + (1 - hub) * double(i) / crossings;
        const double a = angles[size_t(k)], r = lengths[size_t(k)] * share;
        x = cx + std::cos(a) * r;
        y = cy + std::sin(a) * r;
    };
    for (int32_t i = 0; i < crossings; ++i) {
        double x0, y0, x1, y1;
        point(i, x0, y0);
        point(i + 1, x1, y1);
        const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        const double sag = 0.12;
        canvas.curve(x0, y0, mx + (cx - mx) * sag, my + (cy - my) * sag, x1, y1, threadWidth * 0.8, 6);
    }
    // The hub: a few tight rounds.
    for (int32_t k = 0; k < spokes; ++k) {
        const double a0 = angles[size_t(k)], a1 = angles[size_t(k) + 1];
        for (double share : {0.04, 0.07, 0.1}) {
            const double r0 = lengths[size_t(k)] * share, r1 = lengths[size_t(k) + 1] * share;
            canvas.stroke(cx + std::cos(a0) * r0, cy + std::sin(a0) * r0, cx + std::cos(a1) * r1,
                          cy + std::sin(a1) * r1, threadWidth * 0.8);
        }
    }
}

}  // namespace

void SpiderWeb(ImageEngine& engine, int32_t size, int32_t turns, int32_t spokes) {
    if (!engine.executing()) {
        RecordStep(engine, SpiderWeb, kIndependentLineStep, size, turns, spokes);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    SpiderWebCanvas& state = RunState<SpiderWebCanvas>(engine);
    if (c.firstLineOfStep) {
        state.canvas.reset(run.region.width, run.region.height);
        DrawWeb(state.canvas, run, size, turns, spokes);
    }
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const uint8_t v = state.canvas.coverAt(x, y);
        out[i] = in[i];
        out[i].blue = out[i].green = out[i].red = out[i].luma = v;
        out[i].alpha = 255;
    }
}

}  // namespace kestrova
