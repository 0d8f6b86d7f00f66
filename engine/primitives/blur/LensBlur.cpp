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
    LensAperture aperture;
    LensRowSums rows;
    bool focused;  // a picked point keeps the picture sharp around it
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
            case kLensRhombus: half = r - ady; break;
            case kLensCross: half = ady <= r / 4 ? r : r / 4; break;
            default: half = int32_t(std::floor(std::sqrt(outer * outer - double(dy) * dy))); break;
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

LensRowSums LensBlurRowSums(const WordPicture& picture, const std::array<int32_t, 256>& weights) {
    LensRowSums rows;
    rows.width = picture.width;
    rows.height = picture.height;
    rows.sums.resize(size_t(picture.width + 1) * size_t(picture.height));
    for (int32_t y = 0; y < picture.height; ++y) {
        std::array<uint32_t, 4>* row = &rows.sums[size_t(y) * size_t(picture.width + 1)];
        row[0] = {0, 0, 0, 0};
        for (int32_t x = 0; x < picture.width; ++x) {
            const uint32_t word = picture.at(x, y);
            const uint32_t blue = word & 0xFF, green = (word >> 8) & 0xFF, red = (word >> 16) & 0xFF;
            const uint32_t w = uint32_t(weights[lumaOf(int(red), int(green), int(blue))]);
            row[x + 1] = {row[x][0] + w * blue, row[x][1] + w * green, row[x][2] + w * red, row[x][3] + w};
        }
    }
    return rows;
}

uint32_t LensBlurPixel(const LensRowSums& rows, const LensAperture& aperture, int32_t x, int32_t y) {
    const int32_t r = aperture.radius;
    uint32_t sum[4] = {0, 0, 0, 0};
    for (int32_t dy = std::max(-r, -y); dy <= std::min(r, rows.height - 1 - y); ++dy) {
        const int32_t half = aperture.half[size_t(dy + r)];
        if (half < 0) continue;
        const int32_t from = std::max(x - half, 0), to = std::min(x + half, rows.width - 1) + 1;
        const std::array<uint32_t, 4>& end = rows.at(to, y + dy);
        const std::array<uint32_t, 4>& start = rows.at(from, y + dy);
        for (int ch = 0; ch < 4; ++ch) sum[ch] += end[size_t(ch)] - start[size_t(ch)];
    }
    // Every aperture holds its own pixel, whose weight is at least 100.
    const uint32_t total = std::max(sum[3], 1u);
    return (sum[2] / total) << 16 | (sum[1] / total) << 8 | (sum[0] / total);
}

void LensBlur(ImageEngine& engine, int32_t shape, int32_t radius, int32_t brightness, int32_t knee,
              int32_t fromCopyA, int32_t opacityRange) {
    if (!engine.executing()) {
        RecordStep(engine, LensBlur, kIndependentLineStep, shape, radius, brightness, knee, fromCopyA, opacityRange);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LensState& state = RunState<LensState>(engine);
    if (c.firstLineOfStep) {
        state.aperture = LensBlurAperture(shape, radius);
        // Without a kept copy A the step blurs its own input.
        const WordPicture picture =
            RegionWords(fromCopyA == 1 && run.copyA.pixels ? run.copyA : run.stepInput, run.region);
        state.rows = state.aperture.radius > 0 ? LensBlurRowSums(picture, LensBlurWeights(brightness, knee))
                                               : LensRowSums{};
        state.focused = run.pointFlag != 0 && opacityRange > 0;
        state.pointX = run.centre.centreX;
        state.pointY = run.centre.centreY;
        state.inverseRange =
            100.0 / (ClampPick(opacityRange, 1, 100) * std::max(run.centre.farthestCorner, 1.0));
    }
    if (state.aperture.radius == 0) {
        CopyInputLine(engine);
        return;
    }
    const LensState& s = state;
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const uint32_t blurred = LensBlurPixel(s.rows, s.aperture, x, y);
        PixelRecord& o = out[i];
        o = in[i];
        if (s.focused) {
            const double distance = std::hypot(x - s.pointX, y - s.pointY) * s.inverseRange;
            const int32_t t = int32_t(std::min(distance, 1.0) * 256);
            o.blue = uint8_t(((256 - t) * o.blue + t * int32_t(blurred & 0xFF)) >> 8);
            o.green = uint8_t(((256 - t) * o.green + t * int32_t((blurred >> 8) & 0xFF)) >> 8);
            o.red = uint8_t(((256 - t) * o.red + t * int32_t((blurred >> 16) & 0xFF)) >> 8);
        } else {
            o.blue = uint8_t(blurred);
            o.green = uint8_t(blurred >> 8);
            o.red = uint8_t(blurred >> 16);
        }
        o.luma = lumaOf(o);
    }
}

}  // namespace kestrova
