/*
 * Fills the picture with a bilinear blend of four corner colours. On the step's first line the
 * corners are built, either from the given hues or from random ones, and kept in run state. Every
 * line then computes each pixel from its own picture position, so lines need no order among
 * themselves.
 */
#include "engine/primitives/texture/FourCornerGradient.h"

#include <algorithm>
#include <utility>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {

// Every hue is a distinct multiple of 30 turned by the same rotation. For example, elements 3 and
// 7 with rotation 100 give hues 190 and 310.
std::array<int32_t, 4> FourCornerRandomHues(ImageEngine& engine) {
    std::array<int32_t, 12> order;
    for (int32_t k = 0; k < 12; ++k) order[k] = k;
    for (int32_t k = 0; k < 11; ++k) {
        // Each swap is a uniform choice among the later positions. Only the
        // first four positions give corners, so the later draws merely keep
        // the random sequence where the shuffle leaves it.
        const uint32_t q = EngineRandom(engine);
        const uint32_t span = 97u * static_cast<uint32_t>(11 - k);
        std::swap(order[k], order[k + 1 + (q % span) / 97]);
    }
    const int32_t rotation = static_cast<int32_t>(EngineRandom(engine) % 360);
    std::array<int32_t, 4> hues;
    for (int32_t k = 0; k < 4; ++k) hues[k] = (order[k] * 30 + rotation) % 360;
    return hues;
}

void FourCornerGradientLine(const CornerColours& corners, int32_t width, int32_t height, int32_t x, int32_t y,
                            int32_t alongX, int32_t alongY, std::span<const PixelRecord> in,
                            std::span<PixelRecord> out) {
    // Clamping the divisors to at least 1 keeps a one-pixel-wide or one-pixel-high picture from
    // dividing by zero. Those pictures take the first corner's value along that axis.
    const int32_t wx = std::max(width - 1, 1), wy = std::max(height - 1, 1);
    for (size_t i = 0; i < in.size(); ++i, x += alongX, y += alongY) {
        out[i] = in[i];
        uint8_t* channel[3] = {&out[i].red, &out[i].green, &out[i].blue};  // 0x00BBGGRR from the low byte
        for (int ch = 0; ch < 3; ++ch) {
            // Channel ch is byte ch of the packed corner, so ch 0 reads the low byte.
            auto c = [&](int k) { return (corners[k] >> (8 * ch)) & 0xFF; };
            // For width 101 and x = 25, with corner 0 at 0 and corner 1 at 200, this gives (25 *
            // 200 + 75 * 0) / 100 = 50.
            const int32_t top = (x * c(1) + (width - 1 - x) * c(0)) / wx;
            const int32_t bottom = (x * c(3) + (width - 1 - x) * c(2)) / wx;
            *channel[ch] = static_cast<uint8_t>(((height - 1 - y) * top + y * bottom) / wy);
        }
    }
}

void FourCornerGradient(ImageEngine& engine, int32_t hue1, int32_t hue2, int32_t hue3, int32_t hue4,
                        int32_t saturation, int32_t lightness, int32_t random) {
    if (!engine.executing()) {
        RecordStep(engine, FourCornerGradient, kIndependentLineStep, hue1, hue2, hue3, hue4, saturation, lightness, random);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    CornerColours* corners = &RunState<CornerColours>(engine);
    if (c.firstLineOfStep) {
        std::array<int32_t, 4> hues{hue1, hue2, hue3, hue4};
        // A random draw replaces all four given hues and uses twelve values of the run's random
        // sequence.
        if (random != 0) hues = FourCornerRandomHues(engine);
        // Adding 360 keeps hues from -360 upwards non-negative in the top field. Hue 30,
        // saturation 200 and lightness 128 pack as (390 << 16) + (200 << 8) + 128.
        for (int k = 0; k < 4; ++k) (*corners)[k] = ColourValueToRGB(((hues[k] + 360) << 16) + (saturation << 8) + lightness);
    }
    const size_t length = static_cast<size_t>(c.lineLength);
    // The line starts at its offset in the picture and steps by the cursor's direction, so rows
    // and columns both map to true (x, y) positions.
    FourCornerGradientLine(*corners, run.region.width, run.region.height, c.lineOffsetX, c.lineOffsetY, c.alongX,
                           c.alongY, {run.lines.input, length}, {run.lines.output, length});
}

}  // namespace kestrova
