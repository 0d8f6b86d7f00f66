/*
 * Draws pieces of a source picture onto a canvas the size of the region and hands it out a line at
 * a time. A primitive fills the canvas with start or startFrom, lays each piece with DrawPiece,
 * then calls EmitCanvasLine on each line. picture.pixels points into the pixels vector, so the two
 * are set together, as start does. DrawPiece first tries a plain row copy. Otherwise it darkens
 * the shadow rectangle, then for each covered row gathers the pixels inside the piece, samples
 * them in one read and writes their words, painting frame pixels directly.
 */
#include "engine/primitives/common/PieceCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PrimitiveState.h"
#include "engine/core/SamplePoints.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

void PieceCanvas::start(const ImageDescriptor& like, uint32_t word) {
    // Negative sizes count as zero; picture is rebuilt right after, so its pointer follows the
    // reassigned vector.
    pixels.assign(size_t(std::max(like.width, 0)) * size_t(std::max(like.height, 0)), word);
    picture = ImageDescriptor{like.width, like.height, 32, pixels.data(), nullptr, 0, 0};
}

void PieceCanvas::startFrom(const ImageDescriptor& from) {
    start(from, 0);
    // Copies as many words as the canvas holds, reading from's pixels as one run; without pixels
    // the canvas stays all 0.
    if (from.pixels) std::copy(from.pixels, from.pixels + pixels.size(), pixels.begin());
}

void EmitCanvasLine(ImageEngine& engine, const PieceCanvas& canvas) {
    if (canvas.picture.pixels) ReadCurrentLine(engine, canvas.picture, engine.run.lines.output);
}

// The result runs from 0 to 65,535/65,536 and never reaches 1; 0x8000 gives 0.5.
double RandomShareLowBits(ImageEngine& engine) { return (EngineRandom(engine) & 0xFFFF) / 65536.0; }

namespace {

// The rows and columns of the canvas the turned rectangle of half extents
// (halfX, halfY) about (cx, cy) may cover, held on the canvas; false when none.
bool coveredBox(const ImageDescriptor& canvas, double cx, double cy, double halfX, double halfY, double angle,
                int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) {
    // Each reach is both half extents projected on that axis, plus one pixel of room: halfX 10 and
    // halfY 5 turned by pi/2 reach 6 across and 11 down.
    const double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    const double reachX = halfX * c + halfY * s + 1, reachY = halfX * s + halfY * c + 1;
    // The limit keeps the floors and ceilings inside int32; NaN fails every comparison, so it
    // covers nothing.
    if (!(reachX < 1e6 && reachY < 1e6 && std::abs(cx) < 1e6 && std::abs(cy) < 1e6)) return false;
    x0 = std::max(int32_t(std::floor(cx - reachX)), 0);
    y0 = std::max(int32_t(std::floor(cy - reachY)), 0);
    x1 = std::min(int32_t(std::ceil(cx + reachX)), canvas.width);
    y1 = std::min(int32_t(std::ceil(cy + reachY)), canvas.height);
    return x0 < x1 && y0 < y1;
}

uint32_t darkened(uint32_t word, int32_t share) {
    uint32_t out = word & 0xFF000000u;
    // Each colour byte is scaled by share/256 and alpha is kept: share 128 turns 200 into 100, and
    // 256 leaves the byte as it is.
    for (int32_t shift = 0; shift < 24; shift += 8) out |= ((word >> shift & 0xFF) * uint32_t(share) >> 8) << shift;
    return out;
}

// A piece laid upright at full size on whole pixels reads its source pixels
// as they are (what a bilinear sample at a whole pixel reads): its rows are
// copied. False, with nothing drawn, for any other piece.
bool copiedWhole(PieceCanvas& canvas, const ImageDescriptor& source, const PlacedPiece& piece) {
    const double left = piece.centreX - piece.sourceWidth / 2, top = piece.centreY - piece.sourceHeight / 2;
    // Whole edges and a whole source rectangle inside the source put each canvas pixel on one
    // source pixel; the 1e9 limit keeps left and top within int32.
    const bool whole =
        piece.angle == 0 && piece.scale == 1 && piece.frame == 0 && piece.shadow == 0 && left == std::floor(left) &&
        top == std::floor(top) && piece.sourceX == std::floor(piece.sourceX) &&
        piece.sourceY == std::floor(piece.sourceY) && piece.sourceWidth == std::floor(piece.sourceWidth) &&
        piece.sourceHeight == std::floor(piece.sourceHeight) && std::abs(left) < 1e9 && std::abs(top) < 1e9 &&
        piece.sourceX >= 0 && piece.sourceY >= 0 && piece.sourceX + piece.sourceWidth <= source.width &&
        piece.sourceY + piece.sourceHeight <= source.height;
    if (!whole || !source.pixels) return false;
    const int32_t W = canvas.picture.width, H = canvas.picture.height;
    // Clipped to the canvas; a piece wholly off it draws nothing yet still counts as drawn.
    const int32_t x0 = std::max(int32_t(left), 0), x1 = std::min(int32_t(left + piece.sourceWidth), W);
    const int32_t y0 = std::max(int32_t(top), 0), y1 = std::min(int32_t(top + piece.sourceHeight), H);
    for (int32_t y = y0; y < y1; ++y) {
        // Clipping the left or top edge skips as many source columns or rows.
        const int32_t sy = int32_t(piece.sourceY) + y - int32_t(top);
        const uint32_t* from = &source.at(int32_t(piece.sourceX) + x0 - int32_t(left), sy);
        std::copy(from, from + std::max(x1 - x0, 0), canvas.pixels.data() + size_t(x0) + size_t(y) * size_t(W));
    }
    return true;
}

}  // namespace

void DrawPiece(ImageEngine& engine, PieceCanvas& canvas, const ImageDescriptor& source, const PlacedPiece& piece) {
    // A NaN scale or size fails these tests too, so nothing is drawn.
    if (!canvas.picture.pixels || !(piece.scale > 0) || !(piece.sourceWidth >= 1) || !(piece.sourceHeight >= 1)) return;
    if (copiedWhole(canvas, source, piece)) return;
    const double halfX = piece.sourceWidth * piece.scale / 2 + piece.frame;
    const double halfY = piece.sourceHeight * piece.scale / 2 + piece.frame;
    const double cosA = std::cos(piece.angle), sinA = std::sin(piece.angle);
    const int32_t width = canvas.picture.width;
    int32_t x0, y0, x1, y1;
    // The pixel (x, y) seen from the piece's middle, turned back: (lx, ly).
    auto local = [&](int32_t x, int32_t y, double shift, double& lx, double& ly) {
        const double u = x + 0.5 - piece.centreX - shift, v = y + 0.5 - piece.centreY - shift;
        lx = cosA * u + sinA * v;
        ly = -sinA * u + cosA * v;
    };
    // The columns of row y the turned rectangle (moved by shift) may cover,
    // one pixel wider each side than its exact span; every pixel is still
    // tested, the span only spares the corners of the box.
    auto rowSpan = [&](int32_t y, double shift, int32_t& from, int32_t& to) {
        const double v = y + 0.5 - piece.centreY - shift;
        double low = -1e9, high = 1e9;
        auto within = [&](double a, double b, double reach) {  // |a u + b v| < reach
            if (std::abs(a) > 1e-9) {
                const double e1 = (-reach - b * v) / a, e2 = (reach - b * v) / a;
                low = std::max(low, std::min(e1, e2));
                high = std::min(high, std::max(e1, e2));
            } else if (!(std::abs(b * v) < reach)) {
                high = low - 1;
            }
        };
        within(cosA, sinA, halfX);
        within(-sinA, cosA, halfY);
        // u = x + 0.5 - centreX - shift solved for x turns the u range back into columns.
        const double left = piece.centreX + shift + low - 0.5, right = piece.centreX + shift + high - 0.5;
        if (!(left <= right)) return false;
        // from and to arrive holding the box's columns, so the span never leaves the canvas.
        from = std::max(from, int32_t(std::floor(left)) - 1);
        to = std::min(to, int32_t(std::ceil(right)) + 2);
        return from < to;
    };
    // The shadow is darkened first, so the piece drawn after it overwrites it where they overlap;
    // it covers the whole framed rectangle.
    if (piece.shadow != 0 && coveredBox(canvas.picture, piece.centreX + piece.shadow, piece.centreY + piece.shadow,
                                        halfX, halfY, piece.angle, x0, y0, x1, y1)) {
        for (int32_t y = y0; y < y1; ++y) {
            int32_t from = x0, to = x1;
            if (!rowSpan(y, piece.shadow, from, to)) continue;
            for (int32_t x = from; x < to; ++x) {
                double lx, ly;
                local(x, y, piece.shadow, lx, ly);
                if (std::abs(lx) < halfX && std::abs(ly) < halfY) {
                    uint32_t& p = canvas.pixels[size_t(x) + size_t(y) * size_t(width)];
                    p = darkened(p, piece.shadowShare);
                }
            }
        }
    }
    if (!coveredBox(canvas.picture, piece.centreX, piece.centreY, halfX, halfY, piece.angle, x0, y0, x1, y1)) return;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, x1 - x0);
    // Scratch comes from the engine's arena, sized to the box's width and reused for every row.
    PixelRecord* samples = scratch.take<PixelRecord>(size_t(x1 - x0));
    int32_t* columns = scratch.take<int32_t>(size_t(x1 - x0));
    if (!points.valid() || !samples || !columns) return;
    // Inside the inner rectangle the source shows; between it and the outer one, the frame.
    const double innerX = halfX - piece.frame, innerY = halfY - piece.frame;
    const double lastX = piece.sourceX + piece.sourceWidth - 0.5, lastY = piece.sourceY + piece.sourceHeight - 0.5;
    const double firstX = piece.sourceX + 0.5, firstY = piece.sourceY + 0.5;
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* row = canvas.pixels.data() + size_t(y) * size_t(width);
        int32_t n = 0, from = x0, to = x1;
        if (!rowSpan(y, 0, from, to)) continue;
        for (int32_t x = from; x < to; ++x) {
            double lx, ly;
            local(x, y, 0, lx, ly);
            if (!(std::abs(lx) < halfX && std::abs(ly) < halfY)) continue;
            if (piece.frame > 0 && (std::abs(lx) >= innerX || std::abs(ly) >= innerY)) {
                row[x] = piece.frameWord;
                continue;
            }
            // Pixel centres of the rectangle, held inside it.
            const double sx = std::clamp(piece.sourceX + piece.sourceWidth / 2 + lx / piece.scale, firstX, lastX);
            const double sy = std::clamp(piece.sourceY + piece.sourceHeight / 2 + ly / piece.scale, firstY, lastY);
            // Less 0.5, an edge coordinate becomes the position where a sample reads one pixel
            // whole: with sourceX 10 and width 4, an lx landing at 9.8 is held at 10.5 and read at
            // 10, pixel 10 alone.
            points.set(n, sx - 0.5, sy - 0.5);
            columns[n++] = x;
        }
        // One read per row for all its gathered points; columns maps each sample back to its
        // pixel.
        points.read(source, n, samples);
        for (int32_t k = 0; k < n; ++k) row[columns[k]] = pixelWord(samples[k]);
    }
}

}  // namespace kestrova
