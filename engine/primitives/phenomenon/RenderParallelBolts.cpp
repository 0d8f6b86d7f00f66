/*
 * Builds jagged white polylines on the step's first line. ParallelBoltPoints lays out every line's
 * points in one flat list, taking one generator draw per point, and RenderParallelBolts cuts that
 * list into polylines of equal length and draws each into the output picture. Both sides count
 * points per line through pointsPerLine, so the list always splits evenly.
 */
#include "engine/primitives/phenomenon/RenderParallelBolts.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/WhiteBoltLines.h"

namespace kestrova {
namespace {

// A line needs two points to be a line at all.
int32_t pointsPerLine(int32_t points) { return std::max(points, 2); }

}  // namespace

std::vector<int32_t> ParallelBoltPoints(ImageEngine& engine, const ParallelBoltSettings& s, const ProcessRegion& r,
                                        double centreX, double centreY, bool vertical) {
    const int32_t n = s.lines, P = pointsPerLine(s.points);
    const int32_t W = r.width, H = r.height;
    const double pull = (100 - s.packedPercent) * 0.01;
    std::vector<int32_t> points;
    if (n < 1) return points;
    // Draws are taken in repetition, then line, then point order, so reordering these loops
    // changes which draw each point gets.
    for (int32_t repetition = 0; repetition < s.repetitions; ++repetition)
        for (int32_t j = 0; j < n; ++j) {
            // A single line has no spacing to spread over: it runs through the centre.
            const int32_t placeY = n > 1 ? int32_t(int64_t(j) * (H - 1) / (n - 1)) : 0;
            const int32_t placeX = n > 1 ? int32_t(int64_t(j) * (W - 1) / (n - 1)) : 0;
            const double fromY = n > 1 ? placeY - r.halfY : 0, fromX = n > 1 ? placeX - r.halfX : 0;
            const int32_t ty = static_cast<int32_t>(fromY * pull + centreY);
            const int32_t tx = static_cast<int32_t>(fromX * pull + centreX);
            // The jitter reaches the line spacing times width percent: H 200, 4 lines and width 50
            // give up to 25 pixels each way.
            const double vy = double(H) / n * s.widthPercent * 0.01;
            const double vx = double(W) / n * s.widthPercent * 0.01;
            for (int32_t k = 0; k < P; ++k) {
                // The offset runs from -1 to 1 in steps of 0.0001, over 20001 values.
                const double offset = (int32_t(EngineRandom(engine) % 20001) - 10000) * 0.0001;
                if (vertical) {
                    points.push_back(r.x0 + tx + static_cast<int32_t>(offset * vx));
                    points.push_back(int32_t(int64_t(k) * (H - 1) / (P - 1)) + r.y0);
                } else {
                    points.push_back(int32_t(int64_t(k) * (W - 1) / (P - 1)) + r.x0);
                    points.push_back(r.y0 + ty + static_cast<int32_t>(offset * vy));
                }
            }
        }
    return points;
}

void RenderParallelBolts(ImageEngine& engine, int32_t repetitions, int32_t lines, int32_t points,
                         int32_t widthPercent, int32_t packedPercent) {
    if (!engine.executing()) {
        RecordStep(engine, RenderParallelBolts, StepShape{1, 0, 0}, repetitions, lines, points, widthPercent,
                   packedPercent);
        return;
    }
    RunBlock& run = engine.run;
    if (!run.cursor.firstLineOfStep) return;
    const ParallelBoltSettings s{repetitions, lines, points, widthPercent, packedPercent};
    // A step that runs by columns (no x step along the line) gets vertical lines.
    const bool vertical = run.cursor.alongX == 0;
    const std::vector<int32_t> all =
        ParallelBoltPoints(engine, s, run.region, run.centre.centreX, run.centre.centreY, vertical);
    const int32_t perLine = pointsPerLine(points);
    // Each polyline takes 2 x perLine ints of x, y pairs.
    for (size_t first = 0; first < all.size(); first += 2 * size_t(perLine))
        DrawWhitePolylineInside(run.output, perLine, all.data() + first);
}

}  // namespace kestrova
