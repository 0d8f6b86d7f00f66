#include "engine/primitives/frame/BlackThread.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {
namespace {

// The thread's pull along the line falls by this share per pixel of
// distance, and its spread to the four neighbours is this share.
constexpr int32_t kAlongFalloff = 20;  // per 256
constexpr int32_t kSideShare = 150;    // per 256
constexpr int32_t kDefaultReach = 3;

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
        // The line's direction: the major axis of the spread of the ink in
        // the 5 x 5 around the pixel, about the ink's centroid.
        int64_t sum = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int64_t weight = ink(i, dx, dy);
                sum += weight;
                sx += weight * dx;
                sy += weight * dy;
                sxx += weight * dx * dx;
                sxy += weight * dx * dy;
                syy += weight * dy * dy;
            }
        const double mxx = sum > 0 ? double(sxx * sum - sx * sx) : 0, myy = sum > 0 ? double(syy * sum - sy * sy) : 0;
        const double mxy = sum > 0 ? double(sxy * sum - sx * sy) : 0;
        int32_t strength = ink(i, 0, 0);
        if (sum > 0) {
            const double d = mxx - myy;
            const double ax = d + std::sqrt(d * d + 4.0 * mxy * mxy), ay = 2.0 * mxy;
            const double norm = std::hypot(ax, ay);
            // A spread alike in every direction (a dot, a filled area) has no
            // direction: the axis of the larger moment serves.
            const double tx = norm > 0 ? ax / norm : (mxx >= myy ? 1 : 0), ty = norm > 0 ? ay / norm : (mxx >= myy ? 0 : 1);
            for (int32_t t = 1; t <= run.reach; ++t) {
                const int ox = int(std::lround(t * tx)), oy = int(std::lround(t * ty));
                const int32_t pull = std::max(ink(i, ox, oy), ink(i, -ox, -oy)) * (256 - kAlongFalloff * t) >> 8;
                strength = std::max(strength, pull);
            }
        }
        const int32_t side = std::max(std::max(ink(i, 1, 0), ink(i, -1, 0)), std::max(ink(i, 0, 1), ink(i, 0, -1)));
        strength = std::max(strength, side * kSideShare >> 8);
        PixelRecord& out = output[i];
        out = input[i];
        out.blue = out.green = out.red = out.luma = uint8_t(255 - std::clamp(strength, 0, 255));
    }
}

}  // namespace kestrova
