#include "engine/primitives/warp/GlassTemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

constexpr double kMinification = 1.6;   // at the rib's middle
constexpr double kBarrel = 0.5;         // the further squeeze towards its sides
constexpr double kHighlightAt = -0.45;   // the shoulder that catches the light
constexpr double kHighlightWidth = 0.12;

struct GlassTemplateState {
    GlassRibs ribs;
};

// A position reflected back into 0..span at the picture's ends, so the ribs
// at the edges show the picture mirrored rather than its edge smeared.
double reflected(double v, double span) {
    if (span <= 0) return 0;
    if (v < 0) v = -v;
    if (v > span) v = std::max(2 * span - v, 0.0);
    return v;
}

}  // namespace

GlassRibs GlassTemplateRibs(int32_t length, int32_t division) {
    GlassRibs ribs;
    const int32_t n = std::max(length, 0);
    ribs.offset.assign(size_t(n), 0.0);
    ribs.shade.assign(size_t(n), 0);
    if (n == 0) return ribs;
    const int32_t count = std::clamp(division, 1, std::max(n / 2, 1));
    const double width = double(n) / count;
    for (int32_t a = 0; a < n; ++a) {
        const double within = (a + 0.5) / width;
        const double t = std::clamp(2 * (within - std::floor(within)) - 1, -1.0, 1.0);
        // The source, from the rib's middle c: c - m (a - c) (1 + b t^2).
        const double fromMiddle = t * width / 2;
        ribs.offset[size_t(a)] = -fromMiddle - kMinification * fromMiddle * (1 + kBarrel * t * t);
        const double g = (t - kHighlightAt) / kHighlightWidth;
        const double light = 150 * std::exp(-g * g);
        const double dark = 110 * t * t * t * t;
        ribs.shade[size_t(a)] = int32_t(std::lround(light - dark));
    }
    return ribs;
}

void GlassTemplate(ImageEngine& engine, int32_t division) {
    if (!engine.executing()) {
        RecordStep(engine, GlassTemplate, StepShape{1, 0, 1, 1}, division);
        return;
    }
    const RunBlock& run = engine.run;
    const bool columns = run.cursor.columns != 0;
    GlassTemplateState& state = RunState<GlassTemplateState>(engine);
    if (run.cursor.firstLineOfStep) state.ribs = GlassTemplateRibs(run.cursor.lineLength, division);
    const GlassRibs& ribs = state.ribs;
    const ProcessRegion& r = run.region;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const int32_t a = columns ? y : x;
        if (a < 0 || a >= int32_t(ribs.offset.size())) return HeldSource(r, x, y);
        shade = ribs.shade[size_t(a)];
        const double moved = a + ribs.offset[size_t(a)];
        return columns ? HeldSource(r, x, reflected(moved, r.spanY)) : HeldSource(r, reflected(moved, r.spanX), y);
    });
}

}  // namespace kestrova
