/*
 * Redraws followed stroke chains as runs of cubic Bezier pieces on white paper. When run,
 * PolycurveTrace masks the dark pixels and follows them into chains. It passes the chains with the
 * engine to PolycurveDrawing, which draws each piece's length from the engine's random generator
 * and fits the piece with BezierThroughPoints. Because each piece takes one draw, the drawing
 * depends on the order of the chains.
 */
#include "engine/primitives/trace/PolycurveTrace.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Drawing.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

void BezierThroughPoints(TracePoint p0, TracePoint q1, TracePoint q2, TracePoint p3, int32_t controls[8]) {
    // B(1/3) = q1 and B(2/3) = q2 solved for the inner control points.
    auto inner = [](double a, double b, double c, double d) {
        // Evenly spaced collinear x values 0, 1, 2, 3 give (18 - 18 + 6) / 6 = 1 here and,
        // swapped, (-15 + 36 - 9) / 6 = 2, so a straight piece stays straight.
        return static_cast<int32_t>(std::lround((-5 * a + 18 * b - 9 * c + 2 * d) / 6));
    };
    controls[0] = p0.x;
    controls[1] = p0.y;
    controls[2] = inner(p0.x, q1.x, q2.x, p3.x);
    controls[3] = inner(p0.y, q1.y, q2.y, p3.y);
    controls[4] = inner(p3.x, q2.x, q1.x, p0.x);
    controls[5] = inner(p3.y, q2.y, q1.y, p0.y);
    controls[6] = p3.x;
    controls[7] = p3.y;
}

WordPicture PolycurveDrawing(const std::vector<StrokeChain>& chains, int32_t width, int32_t height,
                             int32_t minimum, int32_t maximum, ImageEngine& random) {
    WordPicture drawing = FilledWordPicture(width, height, kPaperWord);
    const ImageDescriptor paper = drawing.descriptor();
    PixelRecord ink = kTraceInk;
    // Chains hold a point every two pixels.
    const int32_t shortest = std::max(minimum, 2) / 2, longest = std::max(std::max(maximum, 2) / 2, shortest);
    for (const StrokeChain& chain : chains) {
        const int32_t last = int32_t(chain.size()) - 1;
        // Chains with fewer than shortest steps are skipped.
        if (last < shortest) continue;
        for (int32_t start = 0; start < last;) {
            const int32_t steps = shortest + int32_t(EngineRandom(random) % uint32_t(longest - shortest + 1));
            // The last piece is cut at the chain's end and may be shorter than shortest.
            const int32_t end = std::min(start + steps, last), span = end - start;
            int32_t controls[8];
            BezierThroughPoints(chain[size_t(start)], chain[size_t(start + span / 3)],
                                chain[size_t(start + 2 * span / 3)], chain[size_t(end)], controls);
            DrawBezier(paper, 4, controls, ink);
            // The curve leaves its end point to the next piece; the last piece draws it here.
            if (end == last) DrawSegment(paper, controls[6], controls[7], controls[6], controls[7], ink, kWriteReplace);
            start = end;
        }
    }
    return drawing;
}

void PolycurveTrace(ImageEngine& engine, int32_t minimum, int32_t maximum, int32_t threshold) {
    if (!engine.executing()) {
        RecordStep(engine, PolycurveTrace, kIndependentLineStep, minimum, maximum, threshold);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        const std::vector<uint8_t> mask = DarkMask(picture, threshold > 0 ? threshold : 128);
        return PolycurveDrawing(FollowStrokes(mask, width, height), width, height, minimum, maximum, engine);
    });
}

}  // namespace kestrova
