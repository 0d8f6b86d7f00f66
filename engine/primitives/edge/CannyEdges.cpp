/*
 * Finds Canny edge pixels in a luma plane. Sobel gradients give squared magnitudes, and a pixel is
 * kept only where it is a maximum across the edge. The kept pixels are sorted by two thresholds
 * and linked by hysteresis using a stack. All comparisons use squared values, so no square root is
 * taken. CannyEdges computes the drawing once, on a step's first line, and every line copies its
 * own row from it.
 */
#include "engine/primitives/edge/CannyEdges.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Recording.h"

namespace kestrova {

std::vector<uint8_t> CannyEdgePixels(const LumaPlane& plane, int32_t low, int32_t high) {
    const int32_t w = plane.width, h = plane.height;
    const size_t n = size_t(w) * size_t(h);
    // Squared Sobel magnitudes.
    std::vector<int32_t> magnitude(n);
    std::vector<SobelGradient> gradient(n);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const SobelGradient g = plane.sobel(x, y);
            gradient[size_t(x) + size_t(y) * size_t(w)] = g;
            magnitude[size_t(x) + size_t(y) * size_t(w)] = g.x * g.x + g.y * g.y;
        }
    // Reads outside the plane give 0, so a missing neighbour never suppresses a border pixel.
    auto magnitudeAt = [&](int32_t x, int32_t y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : magnitude[size_t(x) + size_t(y) * size_t(w)];
    };
    if (low > high) std::swap(low, high);
    // Clamping to 4096 keeps the squared thresholds (at most 16,777,216) within int32.
    low = std::clamp(low, 0, 4096);
    high = std::clamp(high, 0, 4096);
    const int32_t lowSquared = low * low, highSquared = high * high;

    // 0 none, 1 weak, 2 strong (an edge).
    std::vector<uint8_t> level(n, 0);
    std::vector<int32_t> pending;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const size_t i = size_t(x) + size_t(y) * size_t(w);
            const int32_t m = magnitude[i];
            // Zero magnitudes are skipped even when low is 0, so flat areas never become edges.
            if (m == 0 || m < lowSquared) continue;
            const int32_t ax = std::abs(gradient[i].x), ay = std::abs(gradient[i].y);
            int32_t dx, dy;  // the neighbour after the pixel across the edge
            // The test ay / ax <= 0.4142 places the gradient within 22.5 degrees of horizontal.
            // Example: gx 10, gy 4 gives 40000 <= 41420, so the left and right neighbours are
            // compared. Gradients with matching signs use the (1, 1) diagonal, and the others use
            // (-1, 1).
            if (ay * 10000 <= ax * 4142) dx = 1, dy = 0;
            else if (ax * 10000 <= ay * 4142) dx = 0, dy = 1;
            else if ((gradient[i].x > 0) == (gradient[i].y > 0)) dx = 1, dy = 1;
            else dx = -1, dy = 1;
            // Strict against the neighbour before and >= against the one after, so one pixel of an
            // equal pair survives.
            if (!(m > magnitudeAt(x - dx, y - dy) && m >= magnitudeAt(x + dx, y + dy))) continue;
            level[i] = m >= highSquared ? 2 : 1;
            if (level[i] == 2) pending.push_back(int32_t(i));
        }
    // Hysteresis: grow the strong edges through the weak pixels they touch.
    while (!pending.empty()) {
        const int32_t i = pending.back();
        pending.pop_back();
        // Turns the stack's flat index back into a column and a row.
        const int32_t x = i % w, y = i / w;
        for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
            for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) {
                uint8_t& l = level[size_t(nx) + size_t(ny) * size_t(w)];
                // Only weak pixels are promoted. Each one becomes 2 before it is pushed, so it
                // enters the stack at most once.
                if (l != 1) continue;
                l = 2;
                pending.push_back(nx + ny * w);
            }
    }
    // Weak pixels that no strong edge reached drop to 0, and edges become 1.
    for (uint8_t& l : level) l = l == 2;
    return level;
}

void CannyEdges(ImageEngine& engine, int32_t low, int32_t high) {
    if (!engine.executing()) {
        RecordStep(engine, CannyEdges, kIndependentLineStep, low, high);
        return;
    }
    WordPicture& drawing = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const LumaPlane plane = StepLumaPlane(engine);
        drawing = InkDrawing(CannyEdgePixels(plane, low, high), plane.width, plane.height);
    }
    CopyResultLine(engine, drawing);
}

}  // namespace kestrova
