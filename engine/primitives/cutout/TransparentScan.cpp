/*
 * Keeps a pixel when its position modulo the period width + interval is below width. The position
 * is the row, the column, or the diagonal cx + cy or cx - cy, depending on the pattern.
 * TransparentScan applies this test to each pixel of the current line, copying kept pixels and
 * writing kZeroPixel elsewhere.
 */
#include "engine/primitives/cutout/TransparentScan.h"

#include "engine/core/Recording.h"

namespace kestrova {

bool ScanKeeps(int32_t pattern, int32_t width, int32_t interval, int32_t cx, int32_t cy) {
    // Taken as int64 so that width + interval cannot overflow; a period below 1 returns false
    // before any modulo by zero.
    const int64_t period = int64_t(width) + interval;
    if (period < 1) return false;
    // A multiple of the period that keeps the diagonals' dividends positive.
    const int64_t lift = period * 65536;
    const auto within = [&](int64_t position) { return position % period < width; };
    switch (pattern) {
        case kScanRows: return within(cy);
        case kScanColumns: return within(cx);
        case kScanRising: return within(lift + cy + cx);
        case kScanFalling: return within(lift - cy + cx);
        case kScanCross: return within(cy) || within(cx);
        case kScanDiagonalCross: return within(lift - cy + cx) || within(lift + cy + cx);
        default: return false;
    }
}

void TransparentScan(ImageEngine& engine, int32_t pattern, int32_t width, int32_t interval) {
    if (!engine.executing()) {
        RecordStep(engine, TransparentScan, kIndependentLineStep, pattern, width, interval);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t cx = c.lineOffsetX, cy = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, cx += c.alongX, cy += c.alongY)
        output[i] = ScanKeeps(pattern, width, interval, cx, cy) ? input[i] : kZeroPixel;
}

}  // namespace kestrova
