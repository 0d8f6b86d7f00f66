#include "engine/primitives/tear/PageCurl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/common/TornEdge.h"

namespace kestrova {
namespace {

constexpr uint32_t kPaperBack = 0xF4F1EA;  // the back of the sheet
constexpr double kShadowDepth = 0.5;      // darkest share of the cast shadow

struct CurlGeometry {
    bool curled;
    double dirX, dirY;    // unit vector from the fold line towards the corner
    double cornerX, cornerY;
    double reach;         // fold line's distance from the corner
    double radius;        // the cylinder's
    double halfTurn;      // pi x radius: the paper the cylinder takes
    double shadowWidth;
    int32_t paperShare;   // 0..255 of paper white on the back
};

// How far along the unit direction (dx, dy >= 0) from (x, y) the picture
// lies: [enter, leave]; leave < enter when the ray misses it.
void spanAlong(double x, double y, double dx, double dy, double spanX, double spanY, double& enter, double& leave) {
    enter = -1e30, leave = 1e30;
    auto clip = [&](double from, double d, double span) {
        if (d > 1e-12) {
            enter = std::max(enter, (0 - from) / d);
            leave = std::min(leave, (span - from) / d);
        } else if (from < -1e-9 || from > span + 1e-9) {
            enter = 1, leave = 0;
        }
    };
    clip(x, dx, spanX);
    clip(y, dy, spanY);
}

}  // namespace

void PageCurl(ImageEngine& engine, int32_t dose, int32_t ratio) {
    if (!engine.executing()) {
        RecordStep(engine, PageCurl, StepShape{1, 0, 1, 1}, dose, ratio);
        return;
    }
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    CurlGeometry& g = RunState<CurlGeometry>(engine);
    if (run.cursor.firstLineOfStep) {
        const double diagonal = std::hypot(r.spanX, r.spanY);
        g = {};
        g.reach = std::clamp(dose, 0, 100) * 0.0075 * diagonal;
        g.curled = g.reach > 0.5 && diagonal > 0;
        if (g.curled) {
            g.dirX = r.spanX / diagonal;
            g.dirY = r.spanY / diagonal;
            g.cornerX = r.spanX;
            g.cornerY = r.spanY;
            g.radius = std::max(g.reach * 0.16, 0.5);
            g.halfTurn = std::numbers::pi * g.radius;
            g.shadowWidth = std::max(g.radius * 0.9, 3.0);
            g.paperShare = std::clamp(ratio, 0, 100) * 255 / 100;
        }
    }
    const CurlGeometry& t = g;
    SampleTornLine(engine, run.source, [&](int32_t x, int32_t y, TornPaint& paint) {
        if (!t.curled) return kInPlace;
        // s: the distance past the fold line towards the corner.
        const double s = (x - t.cornerX) * t.dirX + (y - t.cornerY) * t.dirY + t.reach;
        const double footX = x - s * t.dirX, footY = y - s * t.dirY;
        double enter = 0, leave = 0;
        spanAlong(footX, footY, t.dirX, t.dirY, r.spanX, r.spanY, enter, leave);
        const auto exists = [&](double u) { return u >= enter && u <= leave && u >= 0; };
        const auto paperAt = [&](double u) { return SourceAt(footX + u * t.dirX, footY + u * t.dirY); };
        const auto back = [&](double u, double light) {
            paint.paper = uint8_t(t.paperShare);
            paint.colour = kPaperBack;
            paint.shade = int16_t(std::lround(light * 256));
            return paperAt(u);
        };
        if (s <= 0 && exists(t.halfTurn - s)) {
            // The flap lying on top, darker close to where it leaves the cylinder.
            const double k = std::min(-s / t.radius, 1.0);
            return back(t.halfTurn - s, -0.18 * (1 - k));
        }
        if (s >= 0 && s <= t.radius) {
            const double a = std::asin(std::min(s / t.radius, 1.0));
            const double up = std::cos(a);  // the upper half's surface faces the viewer by this much
            if (exists(t.radius * (std::numbers::pi - a))) {
                const double edge = 1 - up;
                const double highlight = std::max(0.0, 1 - std::abs(up - 0.75) / 0.18);
                return back(t.radius * (std::numbers::pi - a), -0.62 * edge * edge + 0.22 * highlight);
            }
            if (exists(t.radius * a)) {
                paint.shade = int16_t(std::lround(-256 * (0.35 + 0.3 * up)));  // the picture side, turned away
                return paperAt(t.radius * a);
            }
        }
        // The page itself where it still lies, or the table it was lifted off.
        const double flapEdge = std::min(0.0, t.halfTurn - leave);
        if (s < 0 && leave >= enter && leave > 0) {
            const double gap = flapEdge - s;
            const double dark = gap < t.shadowWidth ? (1 - gap / t.shadowWidth) : 0;
            paint.shade = int16_t(std::lround(-256 * kShadowDepth * dark * dark));
            return kInPlace;
        }
        if (s < 0) return kInPlace;
        const double gap = std::max(s - t.radius, 0.0);
        const double dark = gap < t.shadowWidth ? (1 - gap / t.shadowWidth) : 0;
        paint.cover = uint8_t(std::lround(255 * kShadowDepth * dark * dark));
        paint.paper = 255;
        paint.colour = 0;
        return SourceAt(x, y);
    });
}

}  // namespace kestrova
