#include "engine/primitives/sharpen/ShockFilter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ColourValue.h"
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
    // The windows slide along the line a column at a time: each column across
    // the five lines is summed once, and the middle three lines' keys met
    // once, for the five windows it belongs to.
    struct Column {
        int32_t outer, inner;
        uint32_t darkest, brightest, middle;
    };
    const PixelRecord* lines[5] = {ring.line(-2), ring.line(-1), ring.line(0), ring.line(1), ring.line(2)};
    auto column = [&](int32_t x) {
        const uint32_t above = xsharpenKey(lines[1][x]), middle = xsharpenKey(lines[2][x]),
                       below = xsharpenKey(lines[3][x]);
        const int32_t inner = lines[1][x].luma + lines[2][x].luma + lines[3][x].luma;
        return Column{inner + lines[0][x].luma + lines[4][x].luma, inner, std::min({above, middle, below}),
                      std::max({above, middle, below}), middle};
    };
    Column columns[8];  // column x at x & 7
    for (int32_t x = -2; x < 2; ++x) columns[x & 7] = column(x);
    for (int32_t i = 0; i < ring.length; ++i) {
        columns[(i + 2) & 7] = column(i + 2);
        const Column &far0 = columns[(i - 2) & 7], &left = columns[(i - 1) & 7], &own = columns[i & 7],
                     &right = columns[(i + 1) & 7], &far1 = columns[(i + 2) & 7];
        const int32_t inner = left.inner + own.inner + right.inner;
        const int32_t outer = far0.outer + left.outer + own.outer + right.outer + far1.outer;
        // The cross keeps the middle column and the middle line only.
        const uint32_t darkest = cross ? std::min({left.middle, own.darkest, right.middle})
                                       : std::min({left.darkest, own.darkest, right.darkest});
        const uint32_t brightest = cross ? std::max({left.middle, own.brightest, right.middle})
                                         : std::max({left.brightest, own.brightest, right.brightest});
        // 225 * (mean over 5 x 5 - mean over 3 x 3).
        const int32_t laplacian = 9 * outer - 25 * inner;
        PixelRecord& o = out[i];
        o = lines[2][i];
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
