#include "engine/primitives/geometry/CentreAxisShift.h"

#include "engine/core/MappedLine.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// v mod size in 0..size - 1 (size at least 1).
int32_t wrapped(int64_t v, int32_t size) {
    const int64_t r = v % size;
    return static_cast<int32_t>(r < 0 ? r + size : r);
}

}  // namespace

AxisRoll CentreAxisRoll(const RunBlock& run, int32_t dx, int32_t dy) {
    const ProcessRegion& r = run.region;
    if (r.width < 1 || r.height < 1) return {0, 0};
    // centre - middle in whole pixels (a half pixel rounds down): the pixel at
    // the middle then reads the centre.
    const int64_t towardsX = (int64_t(run.doubledCentreX) - (r.width - 1)) >> 1;
    const int64_t towardsY = (int64_t(run.doubledCentreY) - (r.height - 1)) >> 1;
    // The roll's own part is taken off: output x reads x + roll, so a roll
    // to the right reads further left.
    return {wrapped(towardsX - int64_t(dx) * r.width / 100, r.width),
            wrapped(towardsY - int64_t(dy) * r.height / 100, r.height)};
}

void CentreAxisShift(ImageEngine& engine, int32_t dx, int32_t dy) {
    if (!engine.executing()) {
        RecordStep(engine, CentreAxisShift, StepShape{1, 0, 1, 1}, dx, dy);
        return;
    }
    const RunBlock& run = engine.run;
    const AxisRoll roll = CentreAxisRoll(run, dx, dy);
    const int32_t width = run.region.width, height = run.region.height;
    SampleMappedLine(engine, run.source, [&](int32_t x, int32_t y) {
        int32_t sx = x + roll.x, sy = y + roll.y;
        if (sx >= width) sx -= width;
        if (sy >= height) sy -= height;
        return SourcePosition{sx * 10'000, sy * 10'000};
    });
}

}  // namespace kestrova
