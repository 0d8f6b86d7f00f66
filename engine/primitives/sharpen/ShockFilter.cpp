#include "engine/primitives/sharpen/ShockFilter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/colour/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/sharpen/XSharpen.h"

namespace kestrova {
namespace {

constexpr int32_t kMaxIterations = 16;
// Means that differ by at most one grey level count as flat: left alone, the
// slightest noise there would grow into a maze of patches.
constexpr int32_t kFlatLaplacian = 225;

}  // namespace

void ShockFilterLine(const LineNeighbourhood& ring, bool cross, std::span<PixelRecord> out) {
    for (int32_t i = 0; i < ring.length; ++i) {
        int32_t inner = 0, outer = 0;
        uint32_t darkest = UINT32_MAX, brightest = 0;
        for (int across = -2; across <= 2; ++across)
            for (int along = -2; along <= 2; ++along) {
                const PixelRecord& p = ring.at(i, along, across);
                outer += p.luma;
                if (std::abs(along) > 1 || std::abs(across) > 1) continue;
                inner += p.luma;
                if (cross && along != 0 && across != 0) continue;
                const uint32_t key = xsharpenKey(p);
                darkest = std::min(darkest, key);
                brightest = std::max(brightest, key);
            }
        // 225 * (mean over 5 x 5 - mean over 3 x 3).
        const int32_t laplacian = 9 * outer - 25 * inner;
        const PixelRecord& centre = ring.at(i, 0, 0);
        PixelRecord& o = out[i];
        o = centre;
        if (std::abs(laplacian) <= kFlatLaplacian) continue;
        const uint32_t key = laplacian < 0 ? brightest : darkest;
        o.blue = static_cast<uint8_t>(key);
        o.green = static_cast<uint8_t>(key >> 8);
        o.red = static_cast<uint8_t>(key >> 16);
        o.luma = static_cast<uint8_t>(key >> 24);
    }
}

void ShockFilter(ImageEngine& engine, int32_t repetition) {
    if (!engine.executing()) {
        const StepShape shape{std::clamp(repetition, 1, kMaxIterations), 1, 1, 1};
        RecordStep(engine, ShockFilter, shape, repetition);
        return;
    }
    if (repetition <= 0) {
        CopyInputLine(engine);
        return;
    }
    const StepRecord& record = engine.run.steps.records[size_t(engine.run.cursor.stepIndex)];
    ShockFilterLine(RingNeighbourhood(engine), record.repeatIndex % 2 == 1, {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova
