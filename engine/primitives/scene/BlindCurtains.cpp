#include "engine/primitives/scene/BlindCurtains.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/scene/SceneShading.h"

namespace kestrova {
namespace {

constexpr int32_t kSlatsPerDivision = 4;
constexpr double kLightElevation = 35;  // degrees above the line of sight
constexpr double kSlatCurve = 40;       // degrees the surface turns across a slat

// The light and gloss on a slat turned `tilt` degrees at `w` across it (0 top, 1 bottom).
void SlatLight(double tilt, double w, double reflectance, double& light, double& gloss) {
    const double facing = tilt + (w - 0.5) * kSlatCurve;
    const double diffuse = std::max(0.0, std::cos((facing - kLightElevation) * kRadiansPerDegree));
    light = 0.35 + 0.7 * diffuse;
    // The highlight where the surface faces halfway between the light and the eye.
    const double half = std::max(0.0, std::cos((facing - kLightElevation / 2) * kRadiansPerDegree));
    const double h2 = half * half, h4 = h2 * h2, h8 = h4 * h4;
    gloss = reflectance * 0.75 * h8;
}

}  // namespace

void BlindCurtains(ImageEngine& engine, int32_t division, int32_t open, int32_t reflectance, int32_t tilt,
                   int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, BlindCurtains, kIndependentLineStep, division, open, reflectance, tilt, colour);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    const SceneRgb slat = SceneRgbOf(colour);
    const double slats = double(std::clamp(division, 1, 1000) * kSlatsPerDivision);
    const double railHeight = std::max(2.0, r.height / slats * 0.6);
    const double pitch = std::max((r.height - railHeight) / slats, 1.0);
    const double covered = std::clamp(1 - std::clamp(open, 0, 100) * 0.01, 0.08, 1.0);
    const double slatHeight = pitch * covered;
    const double shadowLength = std::max(1.5, (pitch - slatHeight) * 0.45);
    const double turn = std::clamp(tilt, 0, 100) * 0.75;
    const double gloss = std::clamp(reflectance, 0, 100) * 0.01;
    const double cordWidth = std::max(1.0, r.width * 0.004);
    double litAt = -1, litLight = 0, litShine = 0;
    PixelRecord* output = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = kZeroPixel;
        const double px = x + 0.5, py = y + 0.5;
        const double cordInside = cordWidth / 2 - std::min(std::abs(px - r.width * 0.2), std::abs(px - r.width * 0.8));
        if (py < railHeight) {
            const double w = py / railHeight;
            ScenePaint(out, slat, 0.75 + 0.3 * (1 - w) - (w > 0.8 ? 0.3 : 0), 0, 1);
            continue;
        }
        const double along = (py - railHeight) / pitch;
        const double inPitch = (along - std::floor(along)) * pitch;  // pixels below the slat's top
        const double slatInside = std::min(inPitch, slatHeight - inPitch);
        if (slatInside > -0.5) {
            // Along a row the position within the pitch repeats: light it once.
            if (inPitch != litAt) {
                litAt = inPitch;
                SlatLight(turn, std::clamp(inPitch / slatHeight, 0.0, 1.0), gloss, litLight, litShine);
            }
            double light = litLight;
            const double shine = litShine;
            // A thin dark edge under each slat.
            if (slatHeight - inPitch < 1) light *= 0.6;
            ScenePaint(out, slat, light, shine, SceneCoverage(slatInside));
        } else {
            const double below = inPitch - slatHeight;
            if (below < shadowLength) {
                const double dim = 1 - below / shadowLength;
                out.inside = 1;
                out.alpha = SceneByte(120 * dim * dim);
            }
        }
        if (cordInside > -0.5) {
            // The ladder cords run in front of the slats.
            PixelRecord cord = out;
            ScenePaint(cord, slat, 0.7, 0, 1);
            out = SceneOver(out, cord, SceneCoverage(cordInside));
        }
    }
}

}  // namespace kestrova
