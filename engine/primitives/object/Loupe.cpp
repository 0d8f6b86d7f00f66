/*
 * Draws a magnifying glass over the effect centre. On the recording pass it only records its
 * arguments. On the first executed line of a step it converts the frame colour once into run
 * state. Every line is then rendered through RenderObjectLine. Lens pixels read the source at a
 * shrunken offset from the centre, with rim darkening and a highlight. Frame-ring and handle
 * pixels share litBand, which shades a rounded band across its width. Pixels outside the disc and
 * the handle keep alpha 0.
 */
#include "engine/primitives/object/Loupe.h"

#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/object/ObjectShading.h"

namespace kestrova {
namespace {

// Holds the frame colour so that later lines of the step reuse it instead of converting the colour
// value again.
struct LoupeTables {
    PixelRecord frame;
};

// The frame colour lit across a rounded band: across runs -1..1 over its
// width, the light falling from the side `towardsLight` (-1..1) faces.
void litBand(ObjectPixel& p, const PixelRecord& colour, double across, double towardsLight) {
    // A half-circle profile across the band: 1 in the middle, 0 at both edges; the max keeps sqrt
    // defined if across strays past ±1.
    const double bulge = std::sqrt(std::max(0.0, 1 - across * across));
    // For example, across 0 gives 1.0; across 1 with towardsLight 1 gives 0.8; across 1 with
    // towardsLight -1 gives 0.1.
    const double light = 0.45 + 0.55 * bulge + 0.35 * across * towardsLight;
    // Gain 0 drops the sampled picture, so the band's colour comes only from the add values.
    p.gain = 0;
    p.addRed = int16_t(colour.red * light), p.addGreen = int16_t(colour.green * light);
    p.addBlue = int16_t(colour.blue * light);
    // A streak near the crest, shifted towards the lit side; the 8th power confines it to where
    // the base is close to 1, at most 110.
    AddWhite(p, 110 * std::pow(std::max(0.0, bulge * (0.6 + 0.4 * towardsLight * across)), 8));
}

}  // namespace

void Loupe(ImageEngine& engine, int32_t size, int32_t thickness, int32_t length, int32_t angle, int32_t magnification,
           int32_t frameColour, int32_t interpolation) {
    if (!engine.executing()) {
        RecordStep(engine, Loupe, kIndependentLineStep, size, thickness, length, angle, magnification, frameColour,
                   interpolation);
        return;
    }
    const RunBlock& run = engine.run;
    LoupeTables& tables = RunState<LoupeTables>(engine);
    if (run.cursor.firstLineOfStep) tables.frame = ColourValueToPixel(frameColour);
    const PixelRecord frame = tables.frame;
    const double lens = ObjectRadius(run.region, size);
    // At least one pixel wide. For example, lens 100 and thickness 20 give a 20-pixel band and an
    // outer radius of 120.
    const double band = std::max(1.0, lens * std::clamp(thickness, 0, 100) * 0.01);
    const double outer = lens + band;
    // The length is capped at 4 diameters; the half width equals the band, so the handle is twice
    // as wide as the frame.
    const double handleLength = 2 * lens * std::clamp(length, 0, 400) * 0.01, handleHalf = band;
    const double towards = angle * (std::numbers::pi / 180);
    const double hx = std::cos(towards), hy = std::sin(towards);
    // The sampling factor is the inverse of the magnification: 200 gives 0.5, so offsets are
    // halved and the picture shows doubled.
    const double zoom = 100.0 / std::clamp(magnification, 100, 800);
    const bool smooth = interpolation != 0;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    // Which side of the handle faces the light.
    const double handleLit = hy * kObjectLightX - hx * kObjectLightY > 0 ? 1 : -1;
    RenderObjectLine(engine, run.source, run.source, false, [&](int32_t x, int32_t y, ObjectPixel& p) {
        const double u = x - cx, v = y - cy;
        const double d = std::sqrt(u * u + v * v);
        const int32_t inLoupe = DiscCoverage(d, outer);
        if (inLoupe > 0) {
            p.alpha = uint8_t(inLoupe);
            if (d < lens) {
                double sx = cx + u * zoom, sy = cy + v * zoom;
                // Rounding the sample point to a whole pixel makes each magnified source pixel
                // show as a square.
                if (!smooth) sx = std::floor(sx + 0.5), sy = std::floor(sy + 0.5);
                p.surface = HeldSource(run.region, sx, sy);
                // The normal is taken at 0.6 of the true offset, so the lens reads as a shallow
                // dome whose highlight stays well inside the rim.
                const SphereNormal n = SphereNormalAt(u / lens * 0.6, v / lens * 0.6);
                const double edge = d / lens;
                // The gain is 1.02 at the centre and falls with the fourth power of the distance
                // to 0.84 at the rim.
                p.gain = GainOf(1.02 - 0.18 * edge * edge * edge * edge);
                AddWhite(p, 200 * Highlight(n, 7));
            } else {
                // Runs from -1 at the lens edge to 1 at the outer edge.
                const double across = (d - lens) / band * 2 - 1;
                // The negated projection of the light direction onto the pixel's outward
                // direction, in -1..1; d > 0 avoids dividing by zero at the centre.
                const double light = d > 0 ? -(u * kObjectLightX + v * kObjectLightY) / d : 0;
                litBand(p, frame, across, light);
            }
            // The handle is only tested where the loupe disc covers nothing, so the frame overlaps
            // the handle's start.
            return;
        }
        // The handle: a bar from the frame outwards, rounded at its end.
        const double along = u * hx + v * hy - outer + band * 0.5, side = -u * hy + v * hx;
        if (along < 0) return;
        // Past the handle's length the distance is measured from the axis end, which gives the tip
        // a semicircular cap of radius handleHalf.
        const double end = std::max(0.0, along - handleLength);
        const double off = std::sqrt(end * end + side * side);
        const int32_t inHandle = DiscCoverage(off, handleHalf);
        if (inHandle == 0) return;
        p.alpha = uint8_t(inHandle);
        litBand(p, frame, std::clamp(side / handleHalf, -1.0, 1.0), handleLit);
    });
}

}  // namespace kestrova
