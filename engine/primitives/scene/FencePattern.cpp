#include "engine/primitives/scene/FencePattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/SceneShading.h"

namespace kestrova {
namespace {

constexpr uint32_t kGrainSeed = 0x5EED0F3Cu;
constexpr double kBoardShare = 0.72;  // of an upright board's pitch; the rest is gap
constexpr double kRailShare = 0.34;   // of a rail's pitch

// What a plank's grey takes from its position along its length: how far
// the grain wanders, the knots, and the plank's own tone.
struct PlankAlong {
    double wander = 0, knots = 0, tone = 0;
};

PlankAlong PlankAt(int32_t plank, int32_t salt, double along, double width) {
    return {SceneNoise(kGrainSeed, along / (width * 3 + 1), plank * 2 + salt),
            SceneNoise(kGrainSeed, along / (width * 0.7 + 1), plank * 2 + salt + 1000),
            TearHash01(kGrainSeed, plank, salt) * 40 - 20};
}

// The grey of a plank at `across` (0..1 over its width): grain lines that
// wander along the plank, a tone of its own, lighter on the lit edge and
// darker on the other.
double PlankGrey(const PlankAlong& plank, double across, double width) {
    const double grain = 0.5 + 0.5 * SceneSine(across * 5 + plank.wander * 1.5);
    double grey = 128 + plank.tone + 34 * grain * grain - 17 + 14 * plank.knots;
    const double bevel = std::max(0.08, 2 / std::max(width, 1.0));
    if (across < bevel) grey += 45 * (1 - across / bevel);
    if (across > 1 - bevel) grey -= 55 * (1 - (1 - across) / bevel);
    return std::clamp(grey, 40.0, 220.0);
}

void PaintGrey(PixelRecord& out, double grey, double alpha) {
    const uint8_t g = SceneByte(grey);
    out.red = out.green = out.blue = out.luma = g;
    out.alpha = SceneByte(alpha * 255);
    out.inside = 1;
}

}  // namespace

void FencePattern(ImageEngine& engine, int32_t boards, int32_t rails) {
    if (!engine.executing()) {
        RecordStep(engine, FencePattern, kIndependentLineStep, boards, rails);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    const double boardPitch = double(r.width) / std::clamp(boards, 1, 4096);
    const double railPitch = rails >= 1 ? double(r.height) / std::min(rails, 4096) : 0;
    const double boardWidth = boardPitch * kBoardShare, railWidth = railPitch * kRailShare;
    const double shadowDepth = std::max(1.5, railWidth * 0.35);
    int32_t boardAt = -1;
    double boardRow = -1;
    PlankAlong boardAlong;
    PixelRecord* output = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = kZeroPixel;
        const double px = x + 0.5, py = y + 0.5;
        // The upright board this column belongs to, centred in its pitch.
        const double bq = px / boardPitch;
        const int32_t board = int32_t(std::floor(bq));
        const double bOffset = (bq - board - 0.5) * boardPitch;  // from the board's middle
        const double bInside = boardWidth / 2 - std::abs(bOffset);
        double grey = 0, alpha = 0;
        if (bInside > -0.5) {
            // Along a row the same board's grain repeats: work it out once per board.
            if (board != boardAt || py != boardRow) {
                boardAt = board;
                boardRow = py;
                boardAlong = PlankAt(board, 0, py, boardWidth);
            }
            grey = PlankGrey(boardAlong, (bOffset + boardWidth / 2) / boardWidth, boardWidth);
            alpha = SceneCoverage(bInside);
        }
        if (railPitch > 0) {
            const double rq = py / railPitch;
            const int32_t rail = int32_t(std::floor(rq));
            const double rOffset = (rq - rail - 0.5) * railPitch;
            const double rInside = railWidth / 2 - std::abs(rOffset);
            // The rail casts its shadow down onto the boards below it.
            const double below = rOffset - railWidth / 2;
            if (below > 0 && below < shadowDepth) grey *= 0.55 + 0.45 * below / shadowDepth;
            if (rInside > -0.5) {
                const double railGrey =
                    PlankGrey(PlankAt(rail, 1, px, railWidth), (rOffset + railWidth / 2) / railWidth, railWidth) * 1.08;
                const double cover = SceneCoverage(rInside);
                grey = alpha > 0 ? grey + (railGrey - grey) * cover : railGrey;
                alpha = alpha + (1 - alpha) * cover;
            }
        }
        if (alpha > 0) PaintGrey(out, grey, alpha);
    }
}

}  // namespace kestrova
