#include "engine/primitives/iterate/IterateMaps.h"

#include <algorithm>

#include "engine/core/MappedLine.h"
#include "engine/core/Positions.h"

namespace kestrova {

void BuildNestedCopies(NestedCopies& c, const ImageEngine& engine, int32_t count, double stepDegrees,
                       int32_t innermostPercent) {
    const ProcessRegion& r = engine.run.region;
    const CentreGeometry& centre = engine.run.centre;
    c.count = std::clamp(count, 0, 256);
    const double innermost =
        innermostPercent > 0 ? std::min(innermostPercent, 99) * 0.01 : 1.0 / (c.count + 1);
    const double q = c.count > 0 ? std::pow(innermost, 1.0 / c.count) : 1.0;
    const size_t copies = size_t(c.count) + 1;
    c.inverseScale.resize(copies);
    c.cosTurn.resize(copies);
    c.sinTurn.resize(copies);
    double scale = 1;
    for (size_t k = 0; k < copies; ++k, scale *= q) {
        c.inverseScale[k] = 1 / scale;
        const double turn = stepDegrees * double(k) * kRadiansPerDegree;
        c.cosTurn[k] = std::cos(turn);
        c.sinTurn[k] = std::sin(turn);
    }
    c.left = centre.centreX;
    c.right = r.spanX - centre.centreX;
    c.top = centre.centreY;
    c.bottom = r.spanY - centre.centreY;
    // A copy reaches no farther from the centre than its scale times the
    // farthest corner: per whole pixel of distance, the deepest copy that may
    // cover a pixel there, where the search for the copy starts.
    const double farthest = centre.farthestCorner;
    c.deepestAt.assign(size_t(farthest) + 2, 0);
    for (size_t e = 0; e < c.deepestAt.size(); ++e) {
        int32_t k = c.count;
        while (k > 0 && farthest / c.inverseScale[size_t(k)] < double(e)) --k;
        c.deepestAt[e] = k;
    }
}

void SampleNestedCopies(ImageEngine& engine, int32_t count, double stepDegrees, int32_t innermostPercent) {
    const RunBlock& run = engine.run;
    NestedCopies& copies = RunState<NestedCopies>(engine);
    if (run.cursor.firstLineOfStep) BuildNestedCopies(copies, engine, count, stepDegrees, innermostPercent);
    const NestedCopies& c = copies;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // A hair of slack, so that a copy's own edge pixels count as inside it.
    const double left = -c.left - 1e-9, right = c.right + 1e-9, top = -c.top - 1e-9, bottom = c.bottom + 1e-9;
    const size_t lastDistance = c.deepestAt.size() - 1;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        const double u = x - cx, v = y - cy;
        const size_t e = std::min(size_t(std::sqrt(u * u + v * v)), lastDistance);
        for (int32_t k = c.deepestAt[e]; k > 0; --k) {
            // The offset in the copy's own frame: turned back, scaled up.
            const size_t i = size_t(k);
            const double s = c.inverseScale[i];
            const double su = (c.cosTurn[i] * u + c.sinTurn[i] * v) * s;
            const double sv = (c.cosTurn[i] * v - c.sinTurn[i] * u) * s;
            if (su >= left && su <= right && sv >= top && sv <= bottom) return SourceAt(cx + su, cy + sv);
        }
        return SourceAt(x, y);
    });
}

}  // namespace kestrova
