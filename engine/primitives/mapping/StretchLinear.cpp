#include "engine/primitives/mapping/StretchLinear.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

namespace {

// v modulo a positive period, towards minus infinity.
int64_t flooredRemainder(int64_t v, int64_t period) {
    const int64_t remainder = v % period;
    return remainder < 0 ? remainder + period : remainder;
}

// StretchPosition along a line, p = first, first + step, ...: the remainder
// advances by percent * step modulo the period, so one comparison per pixel
// replaces the division.
class StretchWalk {
public:
    StretchWalk(int32_t percent, int32_t first, int32_t step, int32_t size) : period_(int64_t(100) * size) {
        if (period_ <= 0) return;
        remainder_ = flooredRemainder(int64_t(percent) * first, period_);
        advance_ = flooredRemainder(int64_t(percent) * step, period_);
    }
    int32_t next() {
        const int32_t position = static_cast<int32_t>(remainder_ * 100);
        remainder_ += advance_;
        if (remainder_ >= period_) remainder_ -= period_;
        return position;
    }

private:
    int64_t period_, remainder_ = 0, advance_ = 0;
};

}  // namespace

int32_t StretchPosition(int32_t percent, int32_t p, int32_t size) {
    // frac(percent * p / (100 * size)) * size pixels = (percent * p mod 100 * size) / 100 pixels.
    const int64_t period = int64_t(100) * size;
    if (period <= 0) return 0;
    return static_cast<int32_t>(flooredRemainder(int64_t(percent) * p, period) * 100);
}

void StretchLinearLine(const ImageDescriptor& picture, const ProcessRegion& region, int32_t horizontal,
                       int32_t vertical, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                       std::span<PixelRecord> out) {
    const int32_t originX = region.x0 * 10'000, originY = region.y0 * 10'000;
    // The samples are read a batch at a time, each batch in one call.
    constexpr size_t kBatch = 256;
    int32_t xs[kBatch], ys[kBatch];
    std::fill(out.begin(), out.end(), kZeroPixel);
    StretchWalk across(horizontal, x, alongX, region.width), down(vertical, y, alongY, region.height);
    for (size_t first = 0; first < out.size(); first += kBatch) {
        const size_t count = std::min(kBatch, out.size() - first);
        for (size_t i = 0; i < count; ++i) {
            xs[i] = originX + across.next();
            ys[i] = originY + down.next();
        }
        ReadSamples(picture, xs, ys, int32_t(count), out.data() + first);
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
