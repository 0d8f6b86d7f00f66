#include "engine/primitives/scene/Curtain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/scene/SceneShading.h"

namespace kestrova {
namespace {

constexpr int32_t kMostFolds = 64;

// One curtain's fold boundaries across its width, 0 at the outer edge and 1
// at the hem.
struct FoldBounds {
    int32_t count = 1;
    std::array<double, kMostFolds + 1> at{};

    // The fold that u (0..1) falls in and where inside it (0..1).
    void locate(double u, int32_t& fold, double& f) const {
        int32_t k = std::clamp(int32_t(u * count), 0, count - 1);
        while (k > 0 && u < at[size_t(k)]) --k;
        while (k < count - 1 && u >= at[size_t(k + 1)]) ++k;
        fold = k;
        const double width = at[size_t(k + 1)] - at[size_t(k)];
        f = width > 0 ? std::clamp((u - at[size_t(k)]) / width, 0.0, 1.0) : 0.0;
    }
};

struct CurtainState {
    FoldBounds left, right;
    SceneRgb cloth;
};

FoldBounds MakeFolds(ImageEngine& engine, int32_t folds, int32_t irregular) {
    FoldBounds b;
    b.count = std::clamp(folds, 1, kMostFolds);
    const double jitter = std::clamp(irregular, 0, 100) * 0.004;  // at most 0.4 of a fold
    b.at[0] = 0;
    for (int32_t k = 1; k < b.count; ++k) {
        const double r = (EngineRandom(engine) % 10001) * 0.0001 * 2 - 1;
        b.at[size_t(k)] = (k + r * jitter) / b.count;
    }
    b.at[size_t(b.count)] = 1;
    return b;
}

// The light on the cloth at fold position f: dark in the creases, bright on
// the ridges, with a sheen on the crest.
void FoldLight(double f, double& light, double& gloss) {
    const double ridge = 0.5 - 0.5 * SceneSine(f + 0.25);
    light = 0.3 + 0.8 * ridge;
    const double r2 = ridge * ridge, r4 = r2 * r2;
    gloss = 0.22 * r4 * r4;
}

}  // namespace

void Curtain(ImageEngine& engine, int32_t folds, int32_t open, int32_t swingLeft, int32_t swingRight, int32_t colour,
             int32_t irregular) {
    if (!engine.executing()) {
        RecordStep(engine, Curtain, kIndependentLineStep, folds, open, swingLeft, swingRight, colour, irregular);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    CurtainState& s = RunState<CurtainState>(engine);
    if (c.firstLineOfStep) {
        s.left = MakeFolds(engine, folds, irregular);
        s.right = MakeFolds(engine, folds, irregular);
        s.cloth = SceneRgbOf(colour);
    }
    const double cx = std::clamp(run.centre.centreX, 0.0, r.spanX);
    const double leftSide = cx, rightSide = r.spanX - cx;
    const double opened = std::clamp(open, 0, 100) * 0.01;
    const double shadowWidth = std::max(2.0, r.width * 0.012);
    PixelRecord* output = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = kZeroPixel;
        // The hems swing out along a parabola, most at the bottom.
        const double t = y * r.inverseSpanY, swing = t * t * 0.01;
        const double leftHem = leftSide * (1 - opened) + leftSide * swingLeft * swing;
        const double rightHem = cx + rightSide * opened + rightSide * swingRight * swing;
        const double px = x;
        const double inLeft = leftHem - px, inRight = px - rightHem;
        const bool onLeft = inLeft > inRight;
        const double inside = onLeft ? inLeft : inRight;
        if (inside > -0.5) {
            const FoldBounds& bounds = onLeft ? s.left : s.right;
            const double width = onLeft ? leftHem : r.spanX - rightHem;
            const double u = width > 0 ? (onLeft ? px : r.spanX - px) / width : 1;
            int32_t fold;
            double f, light, gloss;
            bounds.locate(std::clamp(u, 0.0, 1.0), fold, f);
            FoldLight(f, light, gloss);
            // The top of the cloth falls in the shadow of the stage's arch.
            light *= 0.8 + 0.2 * std::min(t * 4, 1.0);
            // Where the curtains meet, both cover the pixel.
            ScenePaint(out, s.cloth, light, gloss, std::min(SceneCoverage(inLeft) + SceneCoverage(inRight), 1.0));
        } else if (-inside < shadowWidth) {
            const double dim = 1 + inside / shadowWidth;
            out.inside = 1;
            out.alpha = SceneByte(110 * dim * dim);
        }
    }
}

}  // namespace kestrova
