/*
 * Draws segments, polylines, Bezier curves, circle outlines and markers in one PixelRecord colour,
 * each turned into calls to TransferSegment, TransferRectangle or TransferPixels. Polylines reuse
 * DrawSegment with a segment trim of 1, so each joint is written once. Bezier curves and the
 * square and diamond markers are polylines. BellTable stands apart and only fills a lookup table.
 */
#include "engine/core/Drawing.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/TransferPixels.h"

namespace kestrova {

void DrawSegment(const ImageDescriptor& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1, PixelRecord& record,
                 int32_t mode) {
    TransferSegment(picture, kTransferSegment | kTransferWrite | (static_cast<uint32_t>(mode) & kTransferModeMask), x0,
                    y0, x1, y1, &record);
}

void DrawSegmentInside(const ImageDescriptor& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       PixelRecord& record, int32_t mode) {
    // The pixels TransferSegment would visit, one by one, each written only
    // when it lies inside.
    const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int32_t sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    const int32_t longer = std::max(dx, dy), shorter = std::min(dx, dy);
    // The trim drops pixels from the end point backwards, so with trim 1 a segment whose ends are
    // equal writes nothing.
    const int32_t n = longer + 1 - picture.segmentTrim;
    ImageDescriptor whole = picture;
    whole.segmentTrim = 0;  // each pixel is a transfer of its own
    const uint32_t flags = kTransferRectangle | kTransferWrite | (static_cast<uint32_t>(mode) & kTransferModeMask);
    for (int32_t i = 0; i < n; ++i) {
        // For (0,0) to (4,2): longer is 4 and shorter is 2, so across = i*3/5 gives 0,0,1,1,2 and
        // the pixels (0,0),(1,0),(2,1),(3,1),(4,2). The product is taken in 64 bits.
        const int32_t across = static_cast<int32_t>(int64_t(i) * (shorter + 1) / (longer + 1));
        const int32_t x = x0 + sx * (dx >= dy ? i : across);
        const int32_t y = y0 + sy * (dx >= dy ? across : i);
        // Outside pixels are skipped rather than clamped, so the inside part keeps its place on
        // the line.
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
        TransferRectangle(whole, flags, x, y, 1, 1, &record);
    }
}

void DrawPolyline(const ImageDescriptor& picture, int32_t count, const int32_t* points, PixelRecord& record,
                  int32_t mode) {
    ImageDescriptor trimmed = picture;
    trimmed.segmentTrim = 1;  // each segment leaves its end point to the next one
    for (int32_t i = 0; i + 1 < count; ++i)
        DrawSegment(trimmed, points[2 * i], points[2 * i + 1], points[2 * i + 2], points[2 * i + 3], record, mode);
}

void BezierGroupSamples(int32_t count, const int32_t* points, int32_t start,
                        int32_t samples[2 * kBezierGroupSamples]) {
    // Indices past the last point read the last point, which pads a short final group.
    auto point = [&](int32_t i, int axis) { return points[2 * std::min(i, count - 1) + axis]; };
    for (int k = 0; k < kBezierGroupSamples; ++k) {
        const double t = k * 0.05, s = 1 - t;
        const double w[4] = {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
        for (int axis = 0; axis < 2; ++axis) {
            double v = 0;
            for (int j = 0; j < 4; ++j) v += w[j] * point(start + j, axis);
            // Truncated; the nudge keeps a point that lies exactly on a
            // pixel (a straight control polygon) from dropping one below.
            samples[2 * k + axis] = static_cast<int32_t>(v + (v >= 0 ? 1e-9 : -1e-9));
        }
    }
}

void DrawBezier(const ImageDescriptor& picture, int32_t count, const int32_t* points, PixelRecord& record) {
    if (count < 1) return;
    int32_t samples[2 * kBezierGroupSamples];
    // Groups start at points 0, 3, 6 ... while the start lies before the last point. Seven points
    // give the groups 0..3 and 3..6, four points give one group, and one point gives one group of
    // four copies of it.
    for (int32_t start = 0; BezierGroupStarts(count, start); start += 3) {
        BezierGroupSamples(count, points, start, samples);
        // The trim leaves out each group's last sample, which the next group's first sample writes
        // again. The curve's final point stays unwritten.
        DrawPolyline(picture, kBezierGroupSamples, samples, record, kWriteReplace);
    }
}

void DrawCircle(const ImageDescriptor& picture, int32_t cx, int32_t cy, int32_t radius, PixelRecord& record) {
    // d is the midpoint decision value. Radius 2: (2,0) with d = -1 moves to y = 1 with d = 5,
    // then x drops to 1 as y reaches 2, so two steps run. A negative radius runs none.
    int32_t x = radius, y = 0, d = 3 - 2 * radius;
    while (x >= y) {
        const int32_t octants[16] = {cx + x, cy + y, cx - x, cy + y, cx + x, cy - y, cx - x, cy - y,
                                     cx + y, cy + x, cx - y, cy + x, cx + y, cy - x, cx - y, cy - x};
        // The eight mirror images of (x, y). Where y == 0 or x == y some of them coincide, and
        // that pixel is written more than once.
        TransferPixels(picture, kTransferPoints | kTransferWrite, 0, 0, 8, octants, &record);
        if (d < 0) {
            d += 4 * y + 6;
        } else {
            d += 4 * (y - x) + 10;
            --x;
        }
        ++y;
    }
}

void DrawMarker(const ImageDescriptor& picture, int32_t type, int32_t cx, int32_t cy, int32_t h,
                PixelRecord& record) {
    if (h == 0) return;
    const int32_t left = cx - h, right = cx + h, top = cy - h, bottom = cy + h;
    switch (type) {
        case kMarkerCircle: DrawCircle(picture, cx, cy, h, record); break;
        case kMarkerSquare: {
            // Five points close the square: the polyline leaves out its last point, which repeats
            // the first and is already written.
            const int32_t corners[] = {left, top, right, top, right, bottom, left, bottom, left, top};
            DrawPolyline(picture, 5, corners, record, kWriteReplace);
            break;
        }
        case kMarkerDiamond: {
            const int32_t tips[] = {cx, top, right, cy, cx, bottom, left, cy, cx, top};
            DrawPolyline(picture, 5, tips, record, kWriteReplace);
            break;
        }
        case kMarkerPlus:
            DrawSegment(picture, left, cy, right, cy, record, kWriteReplace);
            DrawSegment(picture, cx, top, cx, bottom, record, kWriteReplace);
            break;
        case kMarkerHorizontal: DrawSegment(picture, left, cy, right, cy, record, kWriteReplace); break;
        case kMarkerVertical: DrawSegment(picture, cx, top, cx, bottom, record, kWriteReplace); break;
        case kMarkerCross:
            DrawSegment(picture, left, top, right, bottom, record, kWriteReplace);
            DrawSegment(picture, right, top, left, bottom, record, kWriteReplace);
            break;
        case kMarkerDiagonalDown: DrawSegment(picture, left, top, right, bottom, record, kWriteReplace); break;
        case kMarkerDiagonalUp: DrawSegment(picture, right, top, left, bottom, record, kWriteReplace); break;
        // Any other type draws nothing.
        default: break;
    }
}

void BellTable(int32_t values[256], int32_t centreAndWidth) {
    const int32_t centre = centreAndWidth & 0xFF;
    // Bits 8..15 are ignored, so the width runs 1..256.
    const int32_t width = ((centreAndWidth >> 16) & 0xFF) + 1;
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t k = std::max(width - std::abs(i - centre), 0);
        const int32_t q = 255 - k * 255 / width;
        const int32_t q2 = q * q / 255;
        // With centre 100 and width 4, the two squarings give 255 at i = 100, 239 at 102, 174 at
        // 103 and 0 from 104 on.
        values[i] = 255 - q2 * q2 / 255;
    }
}

}  // namespace kestrova
