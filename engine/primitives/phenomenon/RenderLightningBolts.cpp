/*
 * Builds zig-zag lightning bolts as polylines from the generator and draws them into the output
 * picture once per step. LightningBoltPoints lays out each bolt's points in bolt lengths around
 * the effect centre, turns them by the bolt's fan direction or by a twist, and scales them by the
 * reach. RenderLightningBolts draws all bolts on the first line. After that, every line reads its
 * own line back, so the bolts land over the earlier result.
 */
#include "engine/primitives/phenomenon/RenderLightningBolts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/phenomenon/WhiteBoltLines.h"

namespace kestrova {
namespace {

constexpr int32_t kFewestBoltPoints = 3;  // a bolt always has one jittered inner point

// A draw from the generator as an offset of -0.5 .. 0.5.
double centredDraw(ImageEngine& engine) { return (int32_t(EngineRandom(engine) % 10001) - 5000) * 0.0001; }

}  // namespace

std::vector<int32_t> LightningBoltPoints(ImageEngine& engine, const LightningBoltSettings& s, double halfMin,
                                         double centreX, double centreY, int32_t x0, int32_t y0) {
    const int32_t P = std::max(s.points, kFewestBoltPoints);
    const int32_t n = s.lines;
    const double reach = halfMin * s.lengthPercent * 0.01;
    const double step = 1.0 / (P - 1);
    const double jitter = s.jitterPercent * 0.01;
    const double twistPerPoint = std::abs(double(s.twistPercent)) * 0.01 / P;
    std::vector<int32_t> points;
    for (int32_t repetition = 0; repetition < s.repetitions; ++repetition)
        for (int32_t j = 0; j + 1 < n; ++j) {
            // j stops at n - 2, so the fan starts at -spread / 2 but stops short of +spread / 2.
            // For example, n = 5 and spread 80 give -40, -20, 0 and 20 degrees. Fewer than two
            // lines give no bolt at all.
            const double fan = s.spread >= 1 && n >= 2 ? (double(j) / (n - 1) - 0.5) * s.spread : 0;
            const double direction = s.angle + 36000 + fan;  // degrees, kept positive
            const double beta = std::fmod(direction, 360) * kRadiansPerDegree;
            for (int32_t k = 0; k < P; ++k) {
                double side = 0, along = 0;  // in bolt lengths; along < 0 runs up at angle 0
                if (k == P - 1) {
                    along = -1;
                } else if (k > 0) {
                    side = centredDraw(engine) * jitter;
                    // With P = 5 (step 0.25), point 2 lies 0.375..0.625 bolt lengths out. Point 0
                    // stays at the centre, and the last point sits at exactly one length.
                    along = centredDraw(engine) * step - k * step;
                }
                if (s.centred) along += 0.5;
                double turn = beta;
                if (s.twistPercent != 0) {
                    const double t = FractionOf(k * twistPerPoint);
                    // A negative twist turns backwards: k = 0 gives curl 1, a whole turn, which is
                    // the same as the plain direction. Twist 50 with P = 5 gives k x twistPerPoint
                    // = 0.4 at k = 4, which turns that point 144 degrees further round.
                    const double curl = s.twistPercent > 0 ? t : 1 - t;
                    turn = std::fmod(curl * 360 + direction, 360) * kRadiansPerDegree;
                }
                const double c = std::cos(turn), sn = std::sin(turn);
                // At direction 0, along -1 lands reach pixels above the centre; at 90 it lands to
                // the right. The value is truncated before the region origin is added.
                points.push_back(static_cast<int32_t>((side * c - along * sn) * reach + centreX) + x0);
                points.push_back(static_cast<int32_t>((along * c + side * sn) * reach + centreY) + y0);
            }
        }
    return points;
}

void RenderLightningBolts(ImageEngine& engine, int32_t lengthPercent, int32_t repetitions, int32_t lines,
                          int32_t points, int32_t jitterPercent, int32_t angle, int32_t spread, int32_t twistPercent,
                          int32_t centred) {
    if (!engine.executing()) {
        RecordStep(engine, RenderLightningBolts, StepShape{1, 0, 1}, lengthPercent, repetitions, lines,
                   std::max(points, kFewestBoltPoints), jitterPercent, angle, spread, twistPercent, centred);
        return;
    }
    RunBlock& run = engine.run;
    if (run.cursor.firstLineOfStep) {
        const LightningBoltSettings s{lengthPercent, repetitions, lines, points, jitterPercent,
                                      angle,         spread,      twistPercent, centred};
        const ProcessRegion& r = run.region;
        const std::vector<int32_t> all =
            LightningBoltPoints(engine, s, r.halfMin, run.centre.centreX, run.centre.centreY, r.x0, r.y0);
        // This must equal P inside LightningBoltPoints, so that each chunk of 2 x perBolt ints is
        // exactly one bolt.
        const int32_t perBolt = std::max(points, kFewestBoltPoints);
        for (size_t first = 0; first < all.size(); first += 2 * size_t(perBolt))
            DrawWhitePolylineInside(run.output, perBolt, all.data() + first);
    }
    // The executor writes the line back as it is: the bolts over what was there.
    ReadCurrentLine(engine, run.output, run.lines.output);
}

}  // namespace kestrova
