/*
 * Replaces each pixel's blue, green and red with a mix toward, or a push away from, the mean of
 * the inside pixels of a square window. WindowMean keeps one ColumnSum per position, each summed
 * over the window's lines. As a band moves down, each line updates those sums by one line in and
 * one line out. WindowMeanLine then slides a run of 2g + 1 columns along the line. The column sums
 * and the dead-zone table sit in line scratch, and each later line of a band reads them as the
 * line before left them.
 */
#include "engine/primitives/blur/WindowMean.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"
#include "engine/primitives/blur/SumDivision.h"

namespace kestrova {
namespace {

// The execution limit on g: a radius recorded as 8 runs as 7.
constexpr int32_t kMaxRadius = 7;

// Turns percent into a factor out of 256 by its magnitude: -100 and 100 give 256, 50 gives 128.
// The sign is read from the argument itself.
int32_t weightOf(int32_t percent) { return static_cast<int32_t>(std::abs(int64_t(percent)) * 256 / 100); }

// Adds (sign 1) or removes (sign -1) the pixels of one line that lie inside
// the picture to the column sums of positions -g .. length + g - 1.
void addLine(ColumnSum* columns, const PixelRecord* line, int32_t g, int32_t length, int32_t sign) {
    // line must be readable g pixels before its start and after its end. Pixels flagged outside
    // change neither sums nor count, so a window at the picture's edge averages fewer pixels.
    for (int32_t p = -g; p < length + g; ++p) {
        const PixelRecord& r = line[p];
        if (!r.inside) continue;
        ColumnSum& s = columns[p + g];
        s.blue += sign * r.blue;
        s.green += sign * r.green;
        s.red += sign * r.red;
        s.count += sign;
    }
}

}  // namespace

void BuildDeadZone(std::array<int16_t, 513>& deadZone, int32_t threshold) {
    // With threshold 10: k = 15 gives 5, k = -15 gives -5, and k = 3 gives 0. Threshold 0 leaves
    // every k unchanged.
    for (int32_t k = -256; k <= 256; ++k) {
        int32_t s = 0;
        if (k >= threshold) s = k - threshold;
        else if (k <= -threshold) s = k + threshold;
        deadZone[k + 256] = static_cast<int16_t>(s);
    }
}

WindowMeanWeights WindowMeanSettings(int32_t weight1, int32_t weight2, const std::array<int16_t, 513>& deadZone) {
    // In channel mode w2 is 0 and only weight 1 is used.
    const bool channelMode = weight2 == INT32_MIN || weight2 == weight1;
    return {weight1, weight2, weightOf(weight1), channelMode ? 0 : weightOf(weight2), channelMode, &deadZone};
}

void WindowMeanLine(std::span<const PixelRecord> in, std::span<const ColumnSum> columns, int32_t g,
                    const WindowMeanWeights& weights, std::span<PixelRecord> out) {
    const int32_t length = static_cast<int32_t>(in.size());
    const std::array<int16_t, 513>& S = *weights.deadZone;
    const int32_t w1 = weights.w1, w2 = weights.w2;
    ColumnSum window{};
    // The window for x = 0 covers positions -g .. g, which are column indices 0 .. 2g.
    for (int32_t p = -g; p <= g; ++p) {
        const ColumnSum& s = columns[p + g];
        window.blue += s.blue, window.green += s.green, window.red += s.red, window.count += s.count;
    }
    SumDivision divide;
    for (int32_t x = 0; x < length; ++x) {
        const PixelRecord& v = in[x];
        PixelRecord& o = out[x];
        o = v;
        // A window with no inside pixel leaves the copied pixel as it is.
        if (window.count >= 1) {
            const int32_t t = window.count;
            const int32_t mean[3] = {divide(window.blue, t), divide(window.green, t), divide(window.red, t)};
            const int32_t value[3] = {v.blue, v.green, v.red};
            int32_t result[3];
            // Worked example: weight 50 gives w1 = 128; with threshold 0, value 200 and mean 150,
            // S gives 50, 128 * 50 >> 8 = 25, and the result is 225. Weight -100 (w1 = 256)
            // returns the mean, and weight 0 returns the value.
            if (weights.channelMode) {
                for (int ch = 0; ch < 3; ++ch)
                    result[ch] = weights.weight1 > 0 ? value[ch] + ((w1 * S[value[ch] - mean[ch] + 256]) >> 8)
                                                     : ((256 - w1) * value[ch] + w1 * mean[ch]) >> 8;
            } else {
                // Luma with red, green and blue weighted 299, 587 and 114 thousandths. Only the
                // luma difference passes through the dead zone; the colour differences do not.
                const int32_t Y = (value[2] * 299 + value[1] * 587 + value[0] * 114) / 1000;
                const int32_t L = (mean[2] * 299 + mean[1] * 587 + mean[0] * 114) / 1000;
                const int32_t luma = weights.weight1 > 0 ? Y + ((S[Y - L + 256] * w1) >> 8)
                                                         : (Y * (256 - w1) + w1 * L) >> 8;
                for (int ch = 0; ch < 3; ++ch) {
                    // colour and meanColour are each channel's distance from its own luma, so
                    // weight 2 acts on colour alone while luma restores the brightness.
                    const int32_t colour = value[ch] - Y, meanColour = mean[ch] - L;
                    result[ch] = weights.weight2 > 0 ? luma + colour + ((w2 * (colour - meanColour)) >> 8)
                                                     : luma + (((256 - w2) * colour + w2 * meanColour) >> 8);
                }
            }
            // Sharpening can leave the range 0..255, hence the clamp.
            o.blue = uint8_t(ClampPick(result[0], 0, 255));
            o.green = uint8_t(ClampPick(result[1], 0, 255));
            o.red = uint8_t(ClampPick(result[2], 0, 255));
        }
        // Move the window one column on.
        const ColumnSum& enter = columns[x + 2 * g + 1];
        const ColumnSum& leave = columns[x];
        window.blue += enter.blue - leave.blue;
        window.green += enter.green - leave.green;
        window.red += enter.red - leave.red;
        window.count += enter.count - leave.count;
    }
}

void WindowMean(ImageEngine& engine, int32_t radius, int32_t weight1, int32_t weight2, int32_t threshold) {
    if (!engine.executing()) {
        // A thread starting a band sums the ring's lines afresh, so the lines
        // are independent of one another.
        RecordStep(engine, WindowMean, kIndependentLineStep, std::min(radius, 8), weight1, weight2, threshold);
        return;
    }
    // Execution uses g in 0..7 whatever was recorded; g 0 is a plain copy of the input line.
    const int32_t g = ClampPick(radius, 0, kMaxRadius);
    if (g == 0) {
        CopyInputLine(engine);
        return;
    }
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    const int32_t length = ring.length;
    LineScratch scratch(engine.arena);
    auto* deadZone = scratch.take<std::array<int16_t, 513>>(1);
    // One column more than the window reaches, so the last move of the window
    // reads a zero column instead of leaving the array.
    ColumnSum* columns = scratch.take<ColumnSum>(static_cast<size_t>(engine.arena.lineCapacity()) + 1);
    const size_t columnCount = static_cast<size_t>(length + 2 * g + 1);

    // A band's first line sums all 2g + 1 ring lines. Each later line adds line g, which has
    // entered the window, and removes line -g - 1, which has left it, on top of the columns the
    // previous line of the band left.
    if (engine.run.cursor.firstLineOfBand) {
        BuildDeadZone(*deadZone, threshold);
        std::fill_n(columns, columnCount, ColumnSum{});
        for (int32_t k = -g; k <= g; ++k) addLine(columns, ring.line(k), g, length, 1);
    } else {
        addLine(columns, ring.line(g), g, length, 1);
        addLine(columns, ring.line(-g - 1), g, length, -1);
    }
    // The dead-zone table filled on the band's first line is reused by every later line of that
    // band.
    const WindowMeanWeights weights = WindowMeanSettings(weight1, weight2, *deadZone);
    WindowMeanLine({engine.run.lines.input, size_t(length)}, {columns, columnCount}, g, weights,
                   {engine.run.lines.output, size_t(length)});
}

}  // namespace kestrova
