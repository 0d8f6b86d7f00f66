#include "engine/primitives/blur/LensBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/colour/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/blur/RegionSnapshot.h"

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

std::array<int32_t, 256> LensBlurWeights(int32_t brightness, int32_t knee) {
    const int32_t b = ClampPick(brightness, 0, 100), k = ClampPick(knee, 0, 254);
    std::array<int32_t, 256> w{};
    for (int32_t l = 0; l < 256; ++l) {
        const double h = double(std::max(l - k, 0)) / (255 - k);
        w[size_t(l)] = 100 + int32_t(std::floor(b * 40 * std::pow(h, 8)));
    }
    return w;
}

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
    std::array<uint32_t, 4>* running = scratch.running;
    std::array<uint64_t, 4>* window = scratch.window;
    for (int32_t i = 0; i < length; ++i) window[i] = {0, 0, 0, 0};
    for (size_t j = 0; j < across.size(); ++j) {
        const int32_t half = spans.half[j];
        if (half < 0 || !across[j].words) continue;
        const uint32_t* words = across[j].words;
        const uint16_t* weight = across[j].weight;
        running[0] = {0, 0, 0, 0};
        for (int32_t i = 0; i < length; ++i) {
            const uint32_t word = words[ptrdiff_t(i) * stride], w = weight[ptrdiff_t(i) * stride];
            running[i + 1] = {running[i][0] + w * (word & 0xFF), running[i][1] + w * ((word >> 8) & 0xFF),
                              running[i][2] + w * ((word >> 16) & 0xFF), running[i][3] + w};
        }
        for (int32_t i = 0; i < length; ++i) {
            const std::array<uint32_t, 4>& end = running[std::min(i + half, length - 1) + 1];
            const std::array<uint32_t, 4>& start = running[std::max(i - half, 0)];
            for (size_t ch = 0; ch < 4; ++ch) window[i][ch] += end[ch] - start[ch];
        }
    }
    for (int32_t i = 0; i < length; ++i) {
        // Every aperture holds its own pixel, whose weight is at least 100.
        const uint64_t total = std::max<uint64_t>(window[i][3], 1);
        out[i] =
            uint32_t(window[i][2] / total) << 16 | uint32_t(window[i][1] / total) << 8 | uint32_t(window[i][0] / total);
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
        state.focused = run.pointFlag != 0 && opacityRange > 0;
        state.pointX = run.centre.centreX;
        state.pointY = run.centre.centreY;
        state.inverseRange = 100.0 / (ClampPick(opacityRange, 1, 100) * std::max(run.centre.farthestCorner, 1.0));
    }
    const LensState& s = state;
    const int32_t r = s.aperture.radius, length = c.lineLength;
    LineScratch area(engine.arena);
    const LensLineScratch scratch{area.take<std::array<uint32_t, 4>>(size_t(length) + 1),
                                  area.take<std::array<uint64_t, 4>>(size_t(length))};
    uint32_t* blurred = area.take<uint32_t>(size_t(length));
    LensAcrossLine* across = area.take<LensAcrossLine>(size_t(2 * r + 1));
    if (r == 0 || !scratch.running || !scratch.window || !blurred || !across) {
        CopyInputLine(engine);
        return;
    }
    // The lines across the current one, rows or columns of the picture.
    const bool columns = c.columns != 0;
    const int32_t line = columns ? c.lineOffsetX : c.lineOffsetY;
    const int32_t lineCount = columns ? s.picture.width : s.picture.height;
    for (int32_t j = -r; j <= r; ++j) {
        const int32_t k = line + j;
        if (k < 0 || k >= lineCount) {
            across[j + r] = {nullptr, nullptr};
            continue;
        }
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
            const int32_t t = int32_t(std::min(distance, 1.0) * 256);
            o.blue = uint8_t(((256 - t) * o.blue + t * int32_t(b & 0xFF)) >> 8);
            o.green = uint8_t(((256 - t) * o.green + t * int32_t((b >> 8) & 0xFF)) >> 8);
            o.red = uint8_t(((256 - t) * o.red + t * int32_t((b >> 16) & 0xFF)) >> 8);
        } else {
            o.blue = uint8_t(b);
            o.green = uint8_t(b >> 8);
            o.red = uint8_t(b >> 16);
        }
        o.luma = lumaOf(o);
    }
}

}  // namespace kestrova
