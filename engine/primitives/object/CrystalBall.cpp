#include "engine/primitives/object/CrystalBall.h"

#include <cmath>
#include <utility>

#include "engine/core/Recording.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

// Over the distance from the middle in radii: a, the refracted view's
// distance (in radii, per radius of the pixel's distance): half a radius
// per radius in the middle, widening to 1.4 at the rim.
struct CrystalTables {
    RadialWarp view;
};

// The shadow lies as an ellipse below and right of the ball, the caustic in
// its far half; offsets and half axes in radii.
constexpr double kShadowX = 0.35, kShadowY = 0.95, kShadowAcross = 1.05, kShadowDown = 0.38;
constexpr double kCausticX = 0.62, kCausticY = 1.0, kCausticAcross = 0.38, kCausticDown = 0.14;

// 1 in the middle of an ellipse falling smoothly to 0 at its edge.
double ellipseFalloff(double x, double y) {
    const double q = 1 - (x * x + y * y);
    return q > 0 ? q * q : 0;
}

}  // namespace

void CrystalBall(ImageEngine& engine, int32_t size, int32_t flags, int32_t picture) {
    if (!engine.executing()) {
        RecordStep(engine, CrystalBall, kIndependentLineStep, size, flags, picture);
        return;
    }
    const RunBlock& run = engine.run;
    CrystalTables& tables = RunState<CrystalTables>(engine);
    if (run.cursor.firstLineOfStep)
        tables.view.build(1, 1024, [](double r) { return std::pair{0.5 + 0.9 * r * r * r, 0.0}; });
    const RadialWarp& view = tables.view;
    const bool shadow = (flags & 1) == 0, upright = (flags & 2) != 0, clearCentre = (flags & 4) != 0;
    const double radius = ObjectRadius(run.region, size), inverse = 1 / radius;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double turn = upright ? 1 : -1;
    RenderObjectLine(engine, MappedPicture(run, picture), run.source, false, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v);
        const int32_t coverage = DiscCoverage(d, radius);
        double shade = 0, caustic = 0;
        if (shadow && coverage < 255) {
            shade = ellipseFalloff((u * inverse - kShadowX) / kShadowAcross, (v * inverse - kShadowY) / kShadowDown);
            caustic = ellipseFalloff((u * inverse - kCausticX) / kCausticAcross, (v * inverse - kCausticY) / kCausticDown);
        }
        if (coverage == 0) {
            // The shadow: black at up to 60 % alpha, the caustic warm white
            // over it.
            p.gain = 0;
            p.addRed = int16_t(255 * caustic), p.addGreen = int16_t(245 * caustic), p.addBlue = int16_t(215 * caustic);
            p.alpha = uint8_t(std::min(255.0, 150 * shade + 230 * caustic));
            return;
        }
        const SphereNormal n = SphereNormalAt(u * inverse, v * inverse);
        double a, b;
        view.at(d * inverse, a, b);
        p.surface = HeldSource(run.region, cx + turn * u * a, cy + turn * v * a);
        const double rim = 1 - n.z;
        p.gain = GainOf(0.92 + 0.25 * n.z - 0.35 * rim * rim * rim);
        AddWhite(p, 255 * (0.95 * Highlight(n, 7) + 0.3 * Highlight(n, 4)) + 90 * rim * rim * rim * rim);
        // Light leaving the glass on the lower right, opposite the highlight.
        const double back = std::max(0.0, -(n.x * kObjectLightX + n.y * kObjectLightY)) * rim;
        AddWhite(p, 70 * back);
        const double glass = clearCentre ? 0.35 + 0.65 * rim : 1;
        const double behind = 150 * shade;  // the shadow under the ball's soft edge
        p.alpha = uint8_t(std::clamp(coverage * glass + behind * (255 - coverage) / 255, 0.0, 255.0));
    });
}

}  // namespace kestrova
