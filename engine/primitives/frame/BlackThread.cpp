#include "engine/primitives/frame/BlackThread.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {
namespace {

// The pull of a line across a gap falls by this share per pixel of distance.
constexpr int32_t kAlongFalloff = 20;  // per 256
constexpr int32_t kDefaultReach = 3;
// The window that finds a line's direction reaches this far: a gap as wide
// as the default reach on each side still has ink of both ends in it.
constexpr int kWindow = 3;
// A pixel counts as ink from half strength; a speck has at most this many
// such pixels around it.
constexpr int32_t kInkLevel = 128;
constexpr int32_t kSpeckPixels = 2;
// A gap pixel lies on the line's axis when the ink's centroid is less than
// this far from it across the line.
constexpr double kOnAxis = 0.75;

struct ThreadRun {
    bool darkLines;
    int32_t reach;
};

int32_t inkOf(const PixelRecord& p, bool darkLines) { return darkLines ? 255 - p.luma : p.luma; }

}  // namespace

void BlackThread(ImageEngine& engine, int32_t reach) {
    if (!engine.executing()) {
        RecordStep(engine, BlackThread, kIndependentLineStep, reach);
        return;
    }
    ThreadRun& run = RunState<ThreadRun>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const std::vector<PixelRecord> picture = ReadStepPicture(engine);
        int64_t sum = 0;
        for (const PixelRecord& p : picture) sum += p.luma;
        run.darkLines = !picture.empty() && sum > int64_t(picture.size()) * 127;
        run.reach = reach == 0 ? kDefaultReach : std::clamp(reach, 1, 6);
    }
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const bool dark = run.darkLines;
    const auto ink = [&](int32_t i, int dx, int dy) { return inkOf(ring.pixel(i, dx, dy), dark); };
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    for (int32_t i = 0; i < ring.length; ++i) {
        // The ink's moments about the pixel, and how many pixels are ink.
        int64_t sum = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
        int32_t inkPixels = 0;
        for (int dy = -kWindow; dy <= kWindow; ++dy)
            for (int dx = -kWindow; dx <= kWindow; ++dx) {
                const int64_t weight = ink(i, dx, dy);
                inkPixels += weight >= kInkLevel;
                sum += weight;
                sx += weight * dx;
                sy += weight * dy;
                sxx += weight * dx * dx;
                sxy += weight * dx * dy;
                syy += weight * dy * dy;
            }
        int32_t strength = ink(i, 0, 0);
        if (sum > 0 && strength < 255) {
            // The line's direction: the major axis of the ink's spread about
            // its centroid.
            const double mxx = double(sxx * sum - sx * sx), myy = double(syy * sum - sy * sy);
            const double mxy = double(sxy * sum - sx * sy);
            const double d = mxx - myy;
            const double ax = d + std::sqrt(d * d + 4.0 * mxy * mxy), ay = 2.0 * mxy;
            const double norm = std::hypot(ax, ay);
            // A spread alike in every direction (a dot, a filled area) has no
            // direction: the axis of the larger moment serves.
            const double tx = norm > 0 ? ax / norm : (mxx >= myy ? 1 : 0), ty = norm > 0 ? ay / norm : (mxx >= myy ? 0 : 1);
            const double across = std::abs((double(sx) * -ty + double(sy) * tx) / double(sum));
            if (across < kOnAxis) {
                int32_t ahead = 0, behind = 0;
                for (int32_t t = 1; t <= run.reach; ++t) {
                    const int ox = int(std::lround(t * tx)), oy = int(std::lround(t * ty));
                    const int32_t fall = 256 - kAlongFalloff * t;
                    ahead = std::max(ahead, ink(i, ox, oy) * fall >> 8);
                    behind = std::max(behind, ink(i, -ox, -oy) * fall >> 8);
                }
                strength = std::max(strength, std::min(ahead, behind));
            }
        }
        if (inkPixels <= kSpeckPixels) strength = 0;
        PixelRecord& out = output[i];
        out = input[i];
        out.blue = out.green = out.red = out.luma = uint8_t(255 - std::clamp(strength, 0, 255));
    }
}

}  // namespace kestrova
