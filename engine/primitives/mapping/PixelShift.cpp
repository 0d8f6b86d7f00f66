#include "engine/primitives/mapping/PixelShift.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

PixelShiftOffsets PixelShiftOffsetsOf(const ImageEngine& engine, int32_t dx, int32_t dy) {
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    if (run.pointFlag != 0) {
        // The picked point at the effect centre must land on the middle, so the
        // shift is middle - centre: output(half) = source(half - dx) = source(centre).
        dx = static_cast<int32_t>(std::trunc(r.halfX - run.centre.centreX));
        dy = static_cast<int32_t>(std::trunc(r.halfY - run.centre.centreY));
    }
    // A shift past the picture reads nothing but edge pixels, as a shift by the
    // picture's size does; holding it there keeps the sums inside int32.
    return {std::clamp(dx, -r.width, r.width), std::clamp(dy, -r.height, r.height)};
}

void PixelShift(ImageEngine& engine, int32_t dx, int32_t dy) {
    if (!engine.executing()) {
        RecordStep(engine, PixelShift, StepShape{1, 0, 1, 1}, dx, dy);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const PixelShiftOffsets shift = PixelShiftOffsetsOf(engine, dx, dy);
    ReadRectangle(run.source, run.region.x0 + c.lineOffsetX - shift.dx, run.region.y0 + c.lineOffsetY - shift.dy,
                  c.extentX, c.extentY, run.lines.output);
}

}  // namespace kestrova
