/*
 * Redraws followed stroke chains as straight chords on white paper: when run, PolylineTrace masks
 * the dark pixels, follows them with FollowStrokes and hands the chains to PolylineDrawing.
 */
#include "engine/primitives/trace/PolylineTrace.h"

#include <algorithm>

#include "engine/core/Drawing.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

// Chains hold a point every two pixels, so pixel spans are halved into steps.
namespace {
// Example: 0 or 1 pixel gives 1 step, and 5 pixels give 2.
int32_t stepsOf(int32_t pixels) { return std::max(pixels, 2) / 2; }
}  // namespace

WordPicture PolylineDrawing(const std::vector<StrokeChain>& chains, int32_t width, int32_t height,
                            int32_t interval, int32_t length) {
    WordPicture drawing = FilledWordPicture(width, height, kPaperWord);
    const ImageDescriptor paper = drawing.descriptor();
    PixelRecord ink = kTraceInk;
    const size_t advance = size_t(stepsOf(interval)), span = size_t(stepsOf(length));
    for (const StrokeChain& chain : chains) {
        // FollowStrokes keeps only chains of two or more points, so last is at least 1.
        const size_t last = chain.size() - 1;
        for (size_t start = 0; start < last; start += advance) {
            const TracePoint a = chain[start], b = chain[std::min(start + span, last)];
            DrawSegment(paper, a.x, a.y, b.x, b.y, ink, kWriteReplace);
            // With last 10, advance 3 and span 5, the chords are 0-5, 3-8 and 6-10; the break
            // keeps later starts from adding stubs inside that last chord.
            if (start + span >= last) break;  // this chord reached the end
        }
    }
    return drawing;
}

void PolylineTrace(ImageEngine& engine, int32_t interval, int32_t length, int32_t threshold) {
    if (!engine.executing()) {
        RecordStep(engine, PolylineTrace, kIndependentLineStep, interval, length, threshold);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        const std::vector<uint8_t> mask = DarkMask(picture, threshold > 0 ? threshold : 128);
        return PolylineDrawing(FollowStrokes(mask, width, height), width, height, interval, length);
    });
}

}  // namespace kestrova
