/*
 * Imitates a lens's out-of-focus blur: each pixel becomes the weighted mean of the pixels inside
 * an aperture shape, and bright pixels weigh more so highlights spread into the shape. On the
 * step's first line LensBlur builds the aperture and its transposed form for column lines. It also
 * takes a word snapshot of the region, from copy A or the step's input, with a luma-based weight
 * for every pixel. Each line then points at the 2r + 1 lines across it, and LensBlurLine sums each
 * through prefix sums. With a picked point, the result is mixed with the input by distance from
 * that point.
 */
#include "engine/primitives/blur/LensBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/RegionSnapshot.h"

namespace kestrova {
namespace {

constexpr int32_t kLargestAperture = 64;

struct LensState {
    LensAperture aperture;  // runs along the rows
    LensAperture turned;    // runs down the columns
    WordPicture picture;
    std::vector<uint16_t> weight;  // of every pixel of the picture
    bool focused;                  // a picked point keeps the picture sharp around it
    double pointX, pointY, inverseRange;
};

}  // namespace

// half[dy + r] is the half-width of row dy, or -1 where the shape misses the row. The circle uses
// outer radius r + 0.5: r = 2, dy = 2 gives floor(sqrt(2.25)) = 1. The hexagon drops rows beyond
// outer * sqrt(3) / 2, so r = 4 keeps dy up to 3. The cross is r wide within r / 4 rows of the
// middle and r / 4 wide elsewhere.
LensAperture LensBlurAperture(int32_t shape, int32_t radius) {
    LensAperture a;
    const int32_t r = ClampPick(radius, 0, kLargestAperture);
    a.radius = r;
    a.half.assign(size_t(2 * r + 1), -1);
    const double outer = r + 0.5, root3 = std::sqrt(3.0);
    for (int32_t dy = -r; dy <= r; ++dy) {
        const int32_t ady = std::abs(dy);
        int32_t half;
        switch (shape) {
            case kLensHexagon:
                half = ady <= outer * root3 / 2 ? int32_t(std::floor(outer - ady / root3)) : -1;
                break;
            case kLensRhombus:
                half = r - ady;
                break;
            case kLensCross:
                half = ady <= r / 4 ? r : r / 4;
                break;
            default:
                half = int32_t(std::floor(std::sqrt(outer * outer - double(dy) * dy)));
                break;
        }
        a.half[size_t(dy + r)] = std::min(half, r);
    }
    return a;
}

// Luma at or below the knee weighs 100. Above it the weight rises with the eighth power of how far
// into the rest of the range the luma lies, so only near-white pixels gain much: brightness 100 at
// luma 255 gives 100 + 4000 = 4100, within uint16.
std::array<int32_t, 256> LensBlurWeights(int32_t brightness, int32_t knee) {
    const int32_t b = ClampPick(brightness, 0, 100), k = ClampPick(knee, 0, 254);
    std::array<int32_t, 256> w{};
    for (int32_t l = 0; l < 256; ++l) {
        const double h = double(std::max(l - k, 0)) / (255 - k);
        w[size_t(l)] = 100 + int32_t(std::floor(b * 40 * std::pow(h, 8)));
    }
    return w;
}

// For each column dx the loop keeps the largest dy whose row reaches |dx| on either side, leaving
// -1 for columns that no row reaches.
LensAperture LensBlurTurned(const LensAperture& aperture) {
    const int32_t r = aperture.radius;
    LensAperture turned;
    turned.radius = r;
    turned.half.assign(size_t(2 * r + 1), -1);
    // Every shape narrows away from its middle row, so the rows that reach a
    // column are one run about the middle.
    for (int32_t dx = -r; dx <= r; ++dx)
        for (int32_t dy = 0; dy <= r; ++dy)
            if (aperture.half[size_t(r + dy)] >= std::abs(dx) || aperture.half[size_t(r - dy)] >= std::abs(dx))
                turned.half[size_t(dx + r)] = dy;
    return turned;
}

void LensBlurLine(const LensAperture& spans, std::span<const LensAcrossLine> across, int32_t length, int32_t stride,
                  const LensLineScratch& scratch, uint32_t* out) {
    // Partials are 32-bit: a row's window holds at most 129 pixels of weight up to 4100 and
    // channel up to 255, about 1.35e8, so 16 rows stay below 2^32 before joining the 64-bit window
    // sums.
    constexpr int32_t kRowsPerPartial = 16;
    for (size_t ch = 0; ch < 4; ++ch)
        for (int32_t i = 0; i < length; ++i) scratch.window[ch][i] = scratch.partial[ch][i] = 0;
    int32_t rowsInPartial = 0;
    auto flushPartial = [&] {
        for (size_t ch = 0; ch < 4; ++ch)
            for (int32_t i = 0; i < length; ++i) {
                scratch.window[ch][i] += scratch.partial[ch][i];
                scratch.partial[ch][i] = 0;
            }
        rowsInPartial = 0;
    };
    uint32_t* const* running = scratch.running.data();
    for (size_t j = 0; j < across.size(); ++j) {
        const int32_t half = spans.half[j];
        if (half < 0 || !across[j].words) continue;
        const uint32_t* words = across[j].words;
        const uint16_t* weight = across[j].weight;
        for (size_t ch = 0; ch < 4; ++ch) running[ch][0] = 0;
        for (int32_t i = 0; i < length; ++i) {
            const uint32_t word = words[ptrdiff_t(i) * stride], w = weight[ptrdiff_t(i) * stride];
            running[0][i + 1] = running[0][i] + w * (word & 0xFF);
            running[1][i + 1] = running[1][i] + w * ((word >> 8) & 0xFF);
            running[2][i + 1] = running[2][i] + w * ((word >> 16) & 0xFF);
            // Channel 3 sums the weights alone, giving the divisor. The running sums are unsigned,
            // so their differences still give a window's sum if the running sums wrap.
            running[3][i + 1] = running[3][i] + w;
        }
        // Windows cut by the line's start, whole windows, windows cut by its
        // end: the middle loop reads two plain runs of the sums.
        const int32_t whole = std::min(half, length), cut = std::max(whole, length - half);
        for (size_t ch = 0; ch < 4; ++ch) {
            const uint32_t* run = running[ch];
            uint32_t* partial = scratch.partial[ch];
            for (int32_t i = 0; i < whole; ++i) partial[i] += run[std::min(i + half, length - 1) + 1] - run[0];
            for (int32_t i = whole; i < cut; ++i) partial[i] += run[i + half + 1] - run[i - half];
            for (int32_t i = cut; i < length; ++i) partial[i] += run[length] - run[std::max(i - half, 0)];
        }
        if (++rowsInPartial == kRowsPerPartial) flushPartial();
    }
    flushPartial();
    for (int32_t i = 0; i < length; ++i) {
        // Every aperture holds its own pixel, whose weight is at least 100.
        const uint64_t total = std::max<uint64_t>(scratch.window[3][i], 1);
        out[i] = uint32_t(scratch.window[2][i] / total) << 16 | uint32_t(scratch.window[1][i] / total) << 8 |
                 uint32_t(scratch.window[0][i] / total);
    }
}

void LensBlur(ImageEngine& engine, int32_t shape, int32_t radius, int32_t brightness, int32_t knee, int32_t fromCopyA,
              int32_t opacityRange) {
    if (!engine.executing()) {
        RecordStep(engine, LensBlur, kIndependentLineStep, shape, radius, brightness, knee, fromCopyA, opacityRange);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LensState& state = RunState<LensState>(engine);
    if (c.firstLineOfStep) {
        state.aperture = LensBlurAperture(shape, radius);
        state.turned = LensBlurTurned(state.aperture);
        // Without a kept copy A the step blurs its own input.
        state.picture = state.aperture.radius > 0
                            ? RegionWords(fromCopyA == 1 && run.copyA.pixels ? run.copyA : run.stepInput, run.region)
                            : WordPicture{};
        const std::array<int32_t, 256> weights = LensBlurWeights(brightness, knee);
        state.weight.resize(state.picture.words.size());
        for (size_t p = 0; p < state.weight.size(); ++p) {
            const uint32_t word = state.picture.words[p];
            state.weight[p] =
                uint16_t(weights[lumaOf(int(word >> 16 & 0xFF), int(word >> 8 & 0xFF), int(word & 0xFF))]);
        }
        // Focus needs both the run's point flag and a positive opacity range.
        state.focused = run.pointFlag != 0 && opacityRange > 0;
        state.pointX = run.centre.centreX;
        state.pointY = run.centre.centreY;
        // Scaled so a pixel reaches full blur at opacityRange % of the farthest-corner distance:
        // range 50 and a corner 1000 away give 0.002, with full blur at 500.
        state.inverseRange = 100.0 / (ClampPick(opacityRange, 1, 100) * std::max(run.centre.farthestCorner, 1.0));
    }
    const LensState& s = state;
    const int32_t r = s.aperture.radius, length = c.lineLength;
    LineScratch area(engine.arena);
    LensLineScratch scratch;
    bool carved = true;
    for (size_t ch = 0; ch < 4; ++ch) {
        scratch.running[ch] = area.take<uint32_t>(size_t(length) + 1);
        scratch.partial[ch] = area.take<uint32_t>(size_t(length));
        scratch.window[ch] = area.take<uint64_t>(size_t(length));
        carved = carved && scratch.running[ch] && scratch.partial[ch] && scratch.window[ch];
    }
    uint32_t* blurred = area.take<uint32_t>(size_t(length));
    LensAcrossLine* across = area.take<LensAcrossLine>(size_t(2 * r + 1));
    // A zero radius, or scratch the arena cannot supply, leaves the line as its input.
    if (r == 0 || !carved || !blurred || !across) {
        CopyInputLine(engine);
        return;
    }
    // The lines across the current one, rows or columns of the picture.
    const bool columns = c.columns != 0;
    const int32_t line = columns ? c.lineOffsetX : c.lineOffsetY;
    const int32_t lineCount = columns ? s.picture.width : s.picture.height;
    for (int32_t j = -r; j <= r; ++j) {
        const int32_t k = line + j;
        // Lines beyond the picture get null pointers, which LensBlurLine skips, so the window
        // shrinks at the picture's edges.
        if (k < 0 || k >= lineCount) {
            across[j + r] = {nullptr, nullptr};
            continue;
        }
        // A column starts at its index and steps by the width; a row starts at k * width and steps
        // by 1.
        const size_t first = columns ? size_t(k) : size_t(k) * size_t(s.picture.width);
        across[j + r] = {&s.picture.words[first], &s.weight[first]};
    }
    LensBlurLine(columns ? s.turned : s.aperture, {across, size_t(2 * r + 1)}, length, columns ? s.picture.width : 1,
                 scratch, blurred);
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < length; ++i, x += c.alongX, y += c.alongY) {
        const uint32_t b = blurred[i];
        PixelRecord& o = out[i];
        o = in[i];
        if (s.focused) {
            const double distance = std::hypot(x - s.pointX, y - s.pointY) * s.inverseRange;
            // t runs from 0 at the point to 256 at the range's end, mixing from the input towards
            // the blurred colour.
            const int32_t t = int32_t(std::min(distance, 1.0) * 256);
            o.blue = uint8_t(((256 - t) * o.blue + t * int32_t(b & 0xFF)) >> 8);
            o.green = uint8_t(((256 - t) * o.green + t * int32_t((b >> 8) & 0xFF)) >> 8);
            o.red = uint8_t(((256 - t) * o.red + t * int32_t((b >> 16) & 0xFF)) >> 8);
        } else {
            o.blue = uint8_t(b);
            o.green = uint8_t(b >> 8);
            o.red = uint8_t(b >> 16);
        }
        // Luma is recomputed from the new colour.
        o.luma = lumaOf(o);
    }
}

}  // namespace kestrova
