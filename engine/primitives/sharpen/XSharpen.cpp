/*
 * Extremum sharpening. XSharpen takes scratch buffers from the arena. WindowExtremeKeys finds each
 * pixel's smallest and largest xsharpenKey over a square window, first per position across the
 * window's lines and then along the line with SlidingExtreme. XSharpenPixel then pulls the pixel
 * towards the nearer of the two extremes. Because a key puts luma above the colour bytes, one
 * integer comparison orders whole pixels.
 */
#include "engine/primitives/sharpen/XSharpen.h"

#include <algorithm>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// This is the upper bound of r, and it also sizes the padding of XSharpen's scratch buffers.
constexpr int32_t kMaxRadius = LineNeighbourhood::kReach;

// The extreme (by less) of every window of w consecutive values of
// values[0 .. n - 1], into window[0 .. n - w]: blocks of w hold running
// extremes from their start (ahead) and from their end (behind), and a window
// meets at most two blocks.
template <class Less>
void SlidingExtreme(const uint32_t* values, int32_t n, int32_t w, uint32_t* ahead, uint32_t* window, Less less) {
    // Each ahead entry is the running extreme from the start of its block and restarts wherever j
    // % w == 0. With w = 3 and values 5, 2, 7, 4 the minima are 5, 2, 2, 4.
    for (int32_t j = 0; j < n; ++j) ahead[j] = j % w == 0 || less(values[j], ahead[j - 1]) ? values[j] : ahead[j - 1];
    uint32_t behind = 0;
    for (int32_t j = n - 1; j >= 0; --j) {
        // The backward extreme restarts at the last element of each block and at the end of the
        // array.
        if (j == n - 1 || (j + 1) % w == 0 || less(values[j], behind)) behind = values[j];
        // Window j..j+w-1 combines behind, which covers j to the end of its block, with ahead at
        // the window's end. Continuing the example, window[1] = min(4, 2) = 2, the minimum of 2,
        // 7, 4.
        if (j + w - 1 < n) window[j] = less(ahead[j + w - 1], behind) ? ahead[j + w - 1] : behind;
    }
}

// The blend truncates: strength 255 gives the target exactly, and 0 keeps the value.
uint8_t towards(int32_t value, int32_t target, int32_t strength) {
    return static_cast<uint8_t>((strength * target + (255 - strength) * value) / 255);
}

}  // namespace

void WindowExtremeKeys(const LineNeighbourhood& ring, int32_t r, uint32_t* columnMin, uint32_t* columnMax,
                       uint32_t* blockMin, uint32_t* blockMax, std::span<uint32_t> darkest,
                       std::span<uint32_t> brightest) {
    // The positions run from -r to length + r - 1, so the column buffers need length + 2r entries;
    // XSharpen pads them by kMaxRadius on each side.
    const int32_t n = ring.length + 2 * r;
    for (int32_t p = -r; p < ring.length + r; ++p) {
        uint32_t low = UINT32_MAX, high = 0;
        for (int32_t k = -r; k <= r; ++k) {
            const uint32_t key = xsharpenKey(ring.at(p, 0, k));
            low = std::min(low, key);
            high = std::max(high, key);
        }
        columnMin[p + r] = low;
        columnMax[p + r] = high;
    }
    SlidingExtreme(columnMin, n, 2 * r + 1, blockMin, darkest.data(), [](uint32_t a, uint32_t b) { return a < b; });
    SlidingExtreme(columnMax, n, 2 * r + 1, blockMax, brightest.data(), [](uint32_t a, uint32_t b) { return a > b; });
}

PixelRecord XSharpenPixel(const PixelRecord& in, uint32_t darkest, uint32_t brightest, int32_t threshold,
                          int32_t strength) {
    const int32_t Y = in.luma;
    // Both lumas are read from the keys' top byte.
    const int32_t toDark = Y - int32_t(darkest >> 24), toBright = int32_t(brightest >> 24) - Y;
    uint32_t target;
    int32_t distance;
    // Example: Y 100, darkest 90, brightest 140 give toDark 10 < toBright 40, so the darkest pixel
    // is the target at distance 10.
    if (toDark < toBright) target = darkest, distance = toDark;
    else if (toBright < toDark) target = brightest, distance = toBright;
    else return in;
    // Distance 0 means the pixel already has the extreme's luma. Since the test uses >=, a
    // threshold of 0 or less leaves every pixel unchanged, and in the example above threshold 20
    // snaps while 10 does not.
    if (distance == 0 || distance >= threshold) return in;
    const int32_t w = ClampPick(strength, 0, 255);
    PixelRecord out = in;
    // Example: strength 128, blue 100 and target blue 80 give (10240 + 12700) / 255 = 89.
    out.blue = towards(in.blue, int32_t(target & 0xFF), w);
    out.green = towards(in.green, int32_t((target >> 8) & 0xFF), w);
    out.red = towards(in.red, int32_t((target >> 16) & 0xFF), w);
    out.luma = lumaOf(out);
    return out;
}

void XSharpen(ImageEngine& engine, int32_t threshold, int32_t strength, int32_t radius) {
    if (!engine.executing()) {
        RecordStep(engine, XSharpen, kIndependentLineStep, threshold, strength, radius);
        return;
    }
    // A radius of 0 or less gives r = 1, the 3 x 3 window.
    const int32_t r = ClampPick(radius, 1, kMaxRadius);
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const size_t length = size_t(ring.length), padded = length + 2 * kMaxRadius;
    LineScratch scratch(engine.arena);
    uint32_t* columnMin = scratch.take<uint32_t>(padded);
    uint32_t* columnMax = scratch.take<uint32_t>(padded);
    uint32_t* blockMin = scratch.take<uint32_t>(padded);
    uint32_t* blockMax = scratch.take<uint32_t>(padded);
    uint32_t* darkest = scratch.take<uint32_t>(length);
    uint32_t* brightest = scratch.take<uint32_t>(length);
    WindowExtremeKeys(ring, r, columnMin, columnMax, blockMin, blockMax, {darkest, length}, {brightest, length});
    const PixelRecord* input = ring.line(0);
    PixelRecord* out = engine.run.lines.output;
    for (size_t i = 0; i < length; ++i) out[i] = XSharpenPixel(input[i], darkest[i], brightest[i], threshold, strength);
}

}  // namespace kestrova
