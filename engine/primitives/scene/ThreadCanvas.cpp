/*
 * Rasterises strokes into two byte maps and turns them into opaque pixels. reset must come first,
 * since a zero-sized canvas makes stroke draw nothing. stroke cuts long strokes into short pieces
 * and strokePiece writes each into the maps, keeping the larger value per pixel; curve chains
 * strokes along a quadratic. GrowthPalette::build prepares one colour per middle value, and
 * PaintGrowthLine combines it with the cover map per pixel.
 */
#include "engine/primitives/scene/ThreadCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/LinePainting.h"

namespace kestrova {

void ThreadCanvas::reset(int32_t w, int32_t h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    cover.assign(size_t(width) * size_t(height), 0);
    middle.assign(size_t(width) * size_t(height), 0);
}

void ThreadCanvas::stroke(double x0, double y0, double x1, double y1, double halfWidth) {
    // !(halfWidth > 0) also rejects NaN; summing the four coordinates lets one check catch any
    // infinite or NaN endpoint.
    if (width == 0 || height == 0 || !(halfWidth > 0)) return;
    if (!std::isfinite(x0 + y0 + x1 + y1)) return;
    // Long strokes go in short pieces so that each piece's box stays small.
    const double length = std::hypot(x1 - x0, y1 - y0);
    if (length > 8) {
        // Example: a 20-pixel stroke goes in 3 pieces of about 6.7; each end is recomputed from t
        // rather than accumulated, so the last lands exactly on (x1, y1).
        const auto pieces = int32_t(std::min(std::ceil(length / 8), 100000.0));
        double px = x0, py = y0;
        for (int32_t i = 1; i <= pieces; ++i) {
            const double t = double(i) / pieces;
            const double qx = x0 + t * (x1 - x0), qy = y0 + t * (y1 - y0);
            strokePiece(px, py, qx, qy, halfWidth);
            px = qx;
            py = qy;
        }
        return;
    }
    strokePiece(x0, y0, x1, y1, halfWidth);
}

void ThreadCanvas::strokePiece(double x0, double y0, double x1, double y1, double halfWidth) {
    const double reach = halfWidth + 1;
    // The box held to the canvas before any conversion, so far-off strokes stay harmless.
    const auto within = [](double v, int32_t last) { return int32_t(std::clamp(v, -1.0, double(last) + 1)); };
    const int32_t left = std::max(within(std::floor(std::min(x0, x1) - reach), width - 1), 0);
    const int32_t right = std::min(within(std::ceil(std::max(x0, x1) + reach), width - 1), width - 1);
    const int32_t top = std::max(within(std::floor(std::min(y0, y1) - reach), height - 1), 0);
    const int32_t bottom = std::min(within(std::ceil(std::max(y0, y1) + reach), height - 1), height - 1);
    // A piece wholly off one side of the canvas leaves right below left or bottom above top, and
    // nothing is drawn.
    if (left > right || top > bottom) return;
    const double dx = x1 - x0, dy = y1 - y0, lengthSquared = dx * dx + dy * dy;
    // A zero-length piece keeps t at 0, so it draws a round dot about (x0, y0).
    const double inverseLength = lengthSquared > 0 ? 1 / lengthSquared : 0;
    for (int32_t y = top; y <= bottom; ++y) {
        uint8_t* coverRow = cover.data() + size_t(y) * size_t(width);
        uint8_t* middleRow = middle.data() + size_t(y) * size_t(width);
        for (int32_t x = left; x <= right; ++x) {
            const double px = x - x0, py = y - y0;
            // Clamping t to the segment measures distance to its nearest end beyond it, which
            // gives the round caps.
            const double t = std::clamp((px * dx + py * dy) * inverseLength, 0.0, 1.0);
            const double ex = px - t * dx, ey = py - t * dy;
            const double d = std::sqrt(ex * ex + ey * ey);
            const double c = std::clamp(halfWidth + 0.5 - d, 0.0, 1.0);
            if (c <= 0) continue;
            // Strokes thinner than a pixel cover it only in part.
            const double amount = c * std::min(2 * halfWidth, 1.0);
            const auto coverByte = uint8_t(std::lround(amount * 255));
            // Example: halfWidth 2 at distance 1 gives cover 255 and middle (1 - 1 / 2.5) × 255 =
            // 153; taking the maximum stops crossing strokes from adding up.
            const auto middleByte = uint8_t(std::lround(std::clamp(1 - d / (halfWidth + 0.5), 0.0, 1.0) * 255));
            coverRow[x] = std::max(coverRow[x], coverByte);
            middleRow[x] = std::max(middleRow[x], middleByte);
        }
    }
}

void ThreadCanvas::curve(double x0, double y0, double cx, double cy, double x1, double y1, double halfWidth,
                         int32_t pieces) {
    // Each chord goes through stroke, so chords meet on round ends; a pieces value below 1 becomes
    // one straight chord.
    pieces = std::max(pieces, 1);
    double px = x0, py = y0;
    for (int32_t i = 1; i <= pieces; ++i) {
        const double t = double(i) / pieces, s = 1 - t;
        const double qx = s * s * x0 + 2 * s * t * cx + t * t * x1, qy = s * s * y0 + 2 * s * t * cy + t * t * y1;
        stroke(px, py, qx, qy, halfWidth);
        px = qx;
        py = qy;
    }
}

void GrowthPalette::build(int32_t colourWord) {
    const auto word = uint32_t(colourWord);
    // Packed words have their low byte used as lightness. Example: lightness 40 gives 40 at middle
    // 0 and 40 + 60 × 255 / 510 = 70 at middle 255. Other words are converted unchanged, so every
    // entry holds one colour.
    const bool packed = word >= 0x01000000u;
    const int32_t lightness = packed ? int32_t(word & 0xFF) : 50;
    for (int32_t m = 0; m < 256; ++m) {
        // Packed colours lighten towards the middle by half the way to white.
        const int32_t lit = packed ? lightness + (100 - std::min(lightness, 100)) * m / 510 : lightness;
        const int32_t rgb = ColourValueToRGB(packed ? int32_t((word & ~0xFFu) | uint32_t(std::min(lit, 100))) : colourWord);
        PixelRecord& p = byMiddle[size_t(m)];
        p.blue = uint8_t((rgb >> 16) & 0xFF);
        p.green = uint8_t((rgb >> 8) & 0xFF);
        p.red = uint8_t(rgb & 0xFF);
        p.alpha = 255;
    }
}

void GrowthPalette::paint(uint8_t cover, uint8_t middle, PixelRecord& out) const {
    const PixelRecord& p = byMiddle[middle];
    // Integer scaling truncates: blue 200 at cover 128 gives 100; where cover is 0 the pixel comes
    // out opaque black.
    out.blue = uint8_t(p.blue * cover / 255);
    out.green = uint8_t(p.green * cover / 255);
    out.red = uint8_t(p.red * cover / 255);
    out.alpha = 255;
    out.luma = lumaOf(out);
}

void PaintGrowthLine(const RunBlock& run, const GrowthState& growth) {
    PaintLine(run, [&](int32_t x, int32_t y, PixelRecord& p) {
        // Pixels outside the canvas read cover 0 and so are painted black.
        growth.palette.paint(growth.canvas.coverAt(x, y), growth.canvas.middleAt(x, y), p);
    });
}

}  // namespace kestrova
