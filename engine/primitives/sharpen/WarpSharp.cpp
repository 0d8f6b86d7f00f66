/*
 * Two-phase warp sharpening. In the map phase WarpEdgeMapLine stores a 16-bit Sobel magnitude of
 * the ring's luma in each pixel's blue and green bytes. After that map has been blurred, the pixel
 * phase takes the map's central gradient from the ring and shifts each pixel's sampling point by
 * it in 1/64 pixel. It then samples the source with fixed-point bicubic weights from
 * WarpCubicTable, which are kept in per-run state and built on the step's first line.
 */
#include "engine/primitives/sharpen/WarpSharp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// Keys (1981), cubic convolution interpolation.
double keysKernel(double x, double a) {
    x = std::fabs(x);
    // At x = 0 this gives 1 and at x = 1 it gives 0, so an unshifted sample reproduces the pixel
    // exactly.
    if (x <= 1) return (a + 2) * x * x * x - (a + 3) * x * x + 1;
    // This piece is 0 at both x = 1 and x = 2, so the kernel is continuous and ends at two pixels.
    if (x < 2) return a * x * x * x - 5 * a * x * x + 8 * a * x - 4 * a;
    return 0;
}

int32_t mapAt(const LineNeighbourhood& ring, int32_t i, int dx, int dy) {
    const PixelRecord& p = ring.pixel(i, dx, dy);
    // The map value is rebuilt as WarpEdgeMapLine wrote it, blue as the low byte and green as the
    // high byte, giving 0..65535.
    return p.blue | p.green << 8;
}

int32_t lumaAt(const LineNeighbourhood& ring, int32_t i, int dx, int dy) { return ring.pixel(i, dx, dy).luma; }

// The settings of a run's WarpSharp step, built on its first line.
struct WarpSharpState {
    WarpCubicWeights weights;
};

}  // namespace

WarpCubicWeights WarpCubicTable(double a) {
    WarpCubicWeights table{};
    for (int32_t k = 0; k < kWarpSubSteps; ++k) {
        const double t = double(k) / kWarpSubSteps;
        std::array<int32_t, 4>& w = table[k];
        // The taps sit at -1, 0, 1 and 2 around a sample t past the integer pixel, so their
        // distances are 1 + t, t, 1 - t and 2 - t. At t = 0 the row is 0, 4096, 0, 0.
        const double taps[4] = {keysKernel(1 + t, a), keysKernel(t, a), keysKernel(1 - t, a), keysKernel(2 - t, a)};
        int32_t sum = 0;
        for (int j = 0; j < 4; ++j) sum += w[j] = static_cast<int32_t>(std::lround(taps[j] * kWarpWeightOne));
        // Rounding leaves the sum a little off: the nearer middle tap takes
        // the rest, so a flat area stays exactly flat.
        w[k < kWarpSubSteps / 2 ? 1 : 2] += kWarpWeightOne - sum;
    }
    return table;
}

void WarpEdgeMapLine(const LineNeighbourhood& ring, int32_t bump, std::span<PixelRecord> out) {
    const PixelRecord* input = ring.line(0);
    for (int32_t i = 0; i < ring.length; ++i) {
        int32_t e = 0;
        if (bump > 0) {
            // Horizontal Sobel of the luma: a black-to-white step gives 4 * 255 = 1020, so with gy
            // 0 the magnitude below is 255.
            const int32_t gx = lumaAt(ring, i, 1, -1) + 2 * lumaAt(ring, i, 1, 0) + lumaAt(ring, i, 1, 1) -
                               lumaAt(ring, i, -1, -1) - 2 * lumaAt(ring, i, -1, 0) - lumaAt(ring, i, -1, 1);
            const int32_t gy = lumaAt(ring, i, -1, 1) + 2 * lumaAt(ring, i, 0, 1) + lumaAt(ring, i, 1, 1) -
                               lumaAt(ring, i, -1, -1) - 2 * lumaAt(ring, i, 0, -1) - lumaAt(ring, i, 1, -1);
            const int32_t magnitude = (std::abs(gx) + std::abs(gy)) / 4;
            // Example: bump 128 and magnitude 64 give 64 * 65535 / 128 = 32767; any magnitude at
            // or above bump gives 65535.
            e = std::min(magnitude, bump) * 65535 / bump;
        }
        out[i] = input[i];
        out[i].blue = static_cast<uint8_t>(e);
        out[i].green = static_cast<uint8_t>(e >> 8);
    }
}

void WarpPixelsLine(const LineNeighbourhood& ring, const ImageDescriptor& source, int32_t lineStartX,
                    int32_t lineStartY, int32_t depth, int32_t blur, const WarpCubicWeights& weights,
                    std::span<PixelRecord> out) {
    // A blur of 0 or less counts as 1.
    const int64_t gain = int64_t(depth) * std::max(blur, 1);
    const int32_t reach = kWarpReach * kWarpSubSteps;
    // When the ring runs along columns, the index i steps y rather than x, and the picture axes
    // are swapped back here.
    const int32_t alongX = ring.columns ? 0 : 1, alongY = ring.columns ? 1 : 0;
    for (int32_t i = 0; i < ring.length; ++i) {
        const int32_t x = lineStartX + i * alongX, y = lineStartY + i * alongY;
        const int64_t gx = mapAt(ring, i, 1, 0) - mapAt(ring, i, -1, 0);
        const int64_t gy = mapAt(ring, i, 0, 1) - mapAt(ring, i, 0, -1);
        // Truncating division keeps the displacement symmetric about zero.
        const int32_t dx = static_cast<int32_t>(std::clamp<int64_t>(gx * gain / 65536, -reach, reach));
        const int32_t dy = static_cast<int32_t>(std::clamp<int64_t>(gy * gain / 65536, -reach, reach));
        // The sampling point is p - d in 1/64 pixel.
        const int32_t sx = x * kWarpSubSteps - dx, sy = y * kWarpSubSteps - dy;
        // The arithmetic shift floors negative values: sx = -10 gives ix = -1, and sx & 63 gives
        // phase 54.
        const int32_t ix = sx >> 6, iy = sy >> 6;  // floor: kWarpSubSteps is 2^6
        const std::array<int32_t, 4>& wx = weights[sx & (kWarpSubSteps - 1)];
        const std::array<int32_t, 4>& wy = weights[sy & (kWarpSubSteps - 1)];
        int64_t sum[3] = {0, 0, 0};
        for (int j = 0; j < 4; ++j) {
            // The 4 x 4 fetch around (ix, iy) is clamped to the picture, so samples past the
            // border repeat the edge pixels.
            const int32_t row = ClampPick(iy - 1 + j, 0, source.height - 1);
            int32_t across[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const uint32_t word = source.at(ClampPick(ix - 1 + k, 0, source.width - 1), row);
                // The word's three low bytes, lowest first, are weighted in the same order as the
                // blue, green and red channels written below.
                for (int ch = 0; ch < 3; ++ch) across[ch] += wx[k] * int32_t((word >> (8 * ch)) & 0xFF);
            }
            for (int ch = 0; ch < 3; ++ch) sum[ch] += int64_t(wy[j]) * across[ch];
        }
        PixelRecord& o = out[i];
        o = ring.pixel(i, 0, 0);
        const uint32_t own = source.at(x, y);
        // Alpha comes from the unmoved source pixel at p, not from the sampled position.
        o.alpha = static_cast<uint8_t>(own >> 24);
        uint8_t* channels[3] = {&o.blue, &o.green, &o.red};
        constexpr int64_t half = int64_t(1) << 23;  // kWarpWeightOne^2 / 2
        for (int ch = 0; ch < 3; ++ch)
            *channels[ch] = static_cast<uint8_t>(std::clamp<int64_t>((sum[ch] + half) >> 24, 0, 255));
        o.luma = lumaOf(o);
    }
}

void WarpSharp(ImageEngine& engine, int32_t depth, int32_t blur, int32_t bump, int32_t cubic, int32_t phase) {
    if (!engine.executing()) {
        RecordStep(engine, WarpSharp, kIndependentLineStep, depth, blur, bump, cubic, phase);
        return;
    }
    RunBlock& run = engine.run;
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const std::span<PixelRecord> out{run.lines.output, size_t(run.cursor.lineLength)};
    // Every phase value other than kWarpPixels builds the map.
    if (phase != kWarpPixels) {
        WarpEdgeMapLine(ring, bump, out);
        return;
    }
    WarpSharpState& state = RunState<WarpSharpState>(engine);
    // The table is built on the step's first line of each run; for example, cubic -6 gives a =
    // -0.6.
    if (run.cursor.firstLineOfStep) state.weights = WarpCubicTable(cubic / 10.0);
    WarpPixelsLine(ring, run.source, run.cursor.lineStartX, run.cursor.lineStartY, depth, blur, state.weights, out);
}

}  // namespace kestrova
