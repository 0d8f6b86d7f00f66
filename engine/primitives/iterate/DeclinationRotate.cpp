/*
 * Turns concentric rings of the picture about the effect centre, each by its own angle. A step's
 * first line fills run state with each ring's cosine and sine and the ring scale. Every pixel then
 * finds its ring from its distance, darkens if it is near a cut, and samples its turned position
 * folded back inside the picture.
 */
#include "engine/primitives/iterate/DeclinationRotate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

constexpr double kGolden = 0.6180339887498949;
constexpr double kGrooveWidth = 2;     // pixels either side of a cut
constexpr double kGrooveShade = -110;  // of 256, at the cut itself

struct RingTurns {
    std::vector<double> cosTurn, sinTurn;
    double ringsPerPixel = 0;
    double ringWidth = 0;
};

// v folded back into 0..span, mirrored at both ends.
double mirrored(double v, double span) {
    if (v >= 0 && v <= span) return v;
    // Values already in 0..span pass unchanged; a zero span sends everything to 0.
    return span > 0 ? span * MirrorFolded(std::abs(v) / span) : 0.0;
}

}  // namespace

double DeclinationRingTurn(int32_t k, int32_t largestTurn) {
    const double largest = largestTurn != 0 ? largestTurn : 40;
    // Golden-ratio steps spread the fractions unevenly: largest 40 gives ring 0 about +30.1
    // degrees and ring 1 about -20.1.
    const double spread = k * kGolden + kGolden;
    const double magnitude = largest * (0.35 + 0.65 * (spread - std::floor(spread)));
    return k % 2 == 0 ? magnitude : -magnitude;
}

void DeclinationRotate(ImageEngine& engine, int32_t division, int32_t largestTurn) {
    if (!engine.executing()) {
        RecordStep(engine, DeclinationRotate, StepShape{1, 0, 1, 1}, division, largestTurn);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    const int32_t rings = std::clamp(division, 1, 256);
    RingTurns& turns = RunState<RingTurns>(engine);
    if (run.cursor.firstLineOfStep) {
        turns.cosTurn.resize(size_t(rings));
        turns.sinTurn.resize(size_t(rings));
        for (int32_t k = 0; k < rings; ++k) {
            const double turn = DeclinationRingTurn(k, largestTurn) * kRadiansPerDegree;
            turns.cosTurn[size_t(k)] = std::cos(turn);
            turns.sinTurn[size_t(k)] = std::sin(turn);
        }
        // With 4 rings and a farthest corner of 200, rings are 50 wide. A pixel at distance 120
        // has position 2.4, so it lies in ring 2, 20 from its inner cut and 30 from its outer cut.
        turns.ringsPerPixel = rings * run.centre.inverseFarthestCorner;
        turns.ringWidth = run.centre.farthestCorner / rings;
    }
    const RingTurns& t = turns;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    SampleShadedLine(engine, run.source, [&](int32_t x, int32_t y, int32_t& shade) {
        const double u = x - cx, v = y - cy;
        const double E = std::sqrt(u * u + v * v);
        const double position = E * t.ringsPerPixel;
        // Clamped so that the farthest corner itself, at position equal to rings, falls in the
        // last ring.
        const int32_t k = std::min(int32_t(position), rings - 1);
        // The distance to the nearer cut (the middle disc has only its outer one).
        const double fromInner = k > 0 ? (position - k) * t.ringWidth : kGrooveWidth;
        const double fromOuter = k < rings - 1 ? (k + 1 - position) * t.ringWidth : kGrooveWidth;
        const double cut = std::min(fromInner, fromOuter);
        // A pixel 1 pixel from a cut gets -110 × 0.5 = -55.
        if (cut < kGrooveWidth) shade = int32_t(kGrooveShade * (1 - cut / kGrooveWidth));
        const double c = t.cosTurn[size_t(k)], s = t.sinTurn[size_t(k)];
        return SourceAt(mirrored(cx + c * u - s * v, r.spanX), mirrored(cy + s * u + c * v, r.spanY));
    });
}

}  // namespace kestrova
