/*
 * Walks straight segments with the same stepping as the engine's segment transfer and drops every
 * pixel outside the picture. A polyline collects the pixels of all its segments into one list and
 * writes it in white. Bezier curves are sampled in groups of control points, and each group's
 * samples are drawn as such a polyline.
 */
#include "engine/primitives/phenomenon/WhiteBoltLines.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Drawing.h"
#include "engine/core/PixelRecord.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

void InsideSegmentPixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t trim, int32_t width,
                         int32_t height, std::vector<int32_t>& points) {
    const int64_t dx = std::abs(int64_t(x1) - x0), dy = std::abs(int64_t(y1) - y0);
    const int32_t sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    const int64_t longer = std::max(dx, dy), shorter = std::min(dx, dy);
    // A trim of 1 leaves a segment's end pixel to the segment that starts there.
    const int64_t n = longer + 1 - trim;
    for (int64_t i = 0; i < n; ++i) {
        // For dx 4 and dy 1, i = 0..4 gives 0, 0, 0, 1, 1.
        const int64_t across = i * (shorter + 1) / (longer + 1);
        const int64_t x = x0 + sx * (dx >= dy ? i : across);
        const int64_t y = y0 + sy * (dx >= dy ? across : i);
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        points.push_back(int32_t(x));
        points.push_back(int32_t(y));
    }
}

void DrawWhitePolylineInside(const ImageDescriptor& picture, int32_t count, const int32_t* points) {
    std::vector<int32_t> pixels;
    // count points make count - 1 segments, so fewer than two points draw nothing.
    for (int32_t i = 0; i + 1 < count; ++i)
        InsideSegmentPixels(points[2 * i], points[2 * i + 1], points[2 * i + 2], points[2 * i + 3], 1, picture.width,
                            picture.height, pixels);
    if (pixels.empty()) return;
    PixelRecord white = kOnesPixel;
    // One point list in one colour; the picture's own trim stays out of it.
    ImageDescriptor untrimmed = picture;
    // The list already leaves out end pixels, so the picture's own segment trim would drop points
    // a second time.
    untrimmed.segmentTrim = 0;
    TransferPixels(untrimmed, kTransferPoints | kTransferWrite | kWriteReplace, 0, 0,
                   static_cast<int32_t>(pixels.size() / 2), pixels.data(), &white);
}

void DrawWhiteBezierInside(const ImageDescriptor& picture, int32_t count, const int32_t* points) {
    if (count < 1) return;
    int32_t samples[2 * kBezierGroupSamples];
    // Groups start every three control points, because joined cubic pieces share their end points.
    for (int32_t start = 0; BezierGroupStarts(count, start); start += 3) {
        BezierGroupSamples(count, points, start, samples);
        DrawWhitePolylineInside(picture, kBezierGroupSamples, samples);
    }
}

}  // namespace kestrova
