#include "engine/primitives/mapping/StretchLinear.h"

#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

int32_t StretchPosition(int32_t percent, int32_t p, int32_t size) {
    // frac(percent * p / (100 * size)) * size pixels = (percent * p mod 100 * size) / 100 pixels.
    const int64_t period = int64_t(100) * size;
    if (period <= 0) return 0;
    int64_t remainder = int64_t(percent) * p % period;
    if (remainder < 0) remainder += period;
    return static_cast<int32_t>(remainder * 100);
}

void StretchLinearLine(const ImageDescriptor& picture, const ProcessRegion& region, int32_t horizontal,
                       int32_t vertical, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                       std::span<PixelRecord> out) {
    const int32_t originX = region.x0 * 10'000, originY = region.y0 * 10'000;
    for (PixelRecord& record : out) {
        record = kZeroPixel;
        TransferRectangle(picture, kTransferRectangle | kTransferSubPixel | kTransferAdvance,
                          originX + StretchPosition(horizontal, x, region.width),
                          originY + StretchPosition(vertical, y, region.height), 1, 1, &record);
        x += alongX;
        y += alongY;
    }
}

void StretchLinear(ImageEngine& engine, int32_t horizontal, int32_t vertical, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, StretchLinear, StepShape{1, 0, 1, 1}, horizontal, vertical, source);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ImageDescriptor& picture = source == 1 && run.copyA.pixels ? run.copyA : run.source;
    StretchLinearLine(picture, run.region, horizontal, vertical, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY,
                      {run.lines.output, size_t(c.lineLength)});
}

}  // namespace kestrova
