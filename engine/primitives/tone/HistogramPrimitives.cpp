/*
 * Colour changes here run in two passes over the lines of a step. A counting pass copies each line
 * unchanged while gathering a statistic into the run's StatisticState. An applying pass turns that
 * statistic into a table, thresholds or offsets on its first line, then changes every line with
 * it. applyingPass tells the two passes apart, so the counts must be complete before the applying
 * pass's first line reads them. The histogram primitives share countLine, and the table primitives
 * share applyTableLine. Chroma and value equalisation share equalizeMeasure, and white balance
 * keeps its own bins by chroma.
 */
#include "engine/primitives/tone/HistogramPrimitives.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/stages/ToneBlocks.h"

namespace kestrova {
namespace {

// The shape recorded by every primitive in this file; at run time the passes are told apart by
// applyingPass, not by this constant.
constexpr StepShape kCountThenApply{2, 1, 1};

int32_t chromaOf(const PixelRecord& p) {
    return std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue});
}
int32_t valueOf(const PixelRecord& p) { return std::max({p.red, p.green, p.blue}); }

// The colour sums of the pixels of one chroma (white balance).
struct ChromaBin {
    // Sums are 64 bits wide because one bin can gather every pixel of the picture, each adding up
    // to 255.
    int64_t red, green, blue, count;
};

// What the statistic primitives keep from the counting pass to the applying
// pass.
struct StatisticState {
    EngineHistogram histogram;
    ToneBlockTable table;   // the colour table of the equalising and stretching passes
    int32_t thresholds[3];  // red, green, blue; -1 before they are computed
    int32_t whiteBalanceOffsets[3];
    std::array<int32_t, 256> measureTable;  // counts of chroma or value, then their mapping
    std::array<ChromaBin, 256> chromaBins;
};

// Both passes read and write this one state, and the applying pass relies on the counts the
// counting pass left in it.
StatisticState& stateOf(ImageEngine& engine) { return RunState<StatisticState>(engine); }

// 0 on the counting copy of the step, anything else on the applying copy.
bool applyingPass(const ImageEngine& engine) {
    return engine.run.steps.records[engine.run.cursor.stepIndex].repeatIndex != 0;
}

// Each pass starts from the unchanged input line; the counting passes stop there, so they leave
// the picture as it was.
void copyInputToOutput(ImageEngine& engine) {
    std::memcpy(engine.run.lines.output, engine.run.lines.input,
                size_t(engine.run.cursor.lineLength) * sizeof(PixelRecord));
}

// The counting pass of the histogram primitives: the picture passes unchanged
// while the pixels with some alpha are counted.
void countLine(ImageEngine& engine) {
    copyInputToOutput(engine);
    EngineHistogram& h = stateOf(engine).histogram;
    // Reset on the step's first line only, so the counts add up over every line of the counting
    // pass.
    if (engine.run.cursor.firstLineOfStep) h = EngineHistogram{};
    const PixelRecord* line = engine.run.lines.output;
    for (int32_t i = 0; i < engine.run.cursor.lineLength; ++i) {
        const PixelRecord& p = line[i];
        // Fully transparent pixels are skipped, so h.count can be smaller than the region's pixel
        // count.
        if (p.alpha == 0) continue;
        const int32_t luma = lumaOf(p);
        ++h.red[p.red], ++h.green[p.green], ++h.blue[p.blue], ++h.luma[luma];
        h.sumRed += p.red, h.sumGreen += p.green, h.sumBlue += p.blue, h.sumLuma += luma;
        ++h.count;
    }
}

// The first value whose running count reaches percent of the counted pixels,
// or -1 when none does.
int32_t thresholdOf(const int32_t* counts, int32_t percent, int32_t total) {
    // Example: percent 25 of 400 pixels gives target 100, and the first value whose running count
    // reaches 100 is returned. Percent 0 returns 0, and only a percent above 100 can leave -1.
    const int64_t target = int64_t(percent) * total / 100;
    int64_t running = 0;
    for (int32_t j = 0; j < 256; ++j) {
        running += counts[j];
        if (running >= target) return j;
    }
    return -1;
}

// Equalisation of chroma or value: the counts of one measure, turned in place
// into the mapping table on the applying pass's first line.
void equalizeMeasure(ImageEngine& engine, int32_t strength, int32_t (*measure)(const PixelRecord&),
                     void (*apply)(PixelRecord&, const int32_t* table)) {
    copyInputToOutput(engine);
    int32_t* table = stateOf(engine).measureTable.data();
    PixelRecord* line = engine.run.lines.output;
    const int32_t n = engine.run.cursor.lineLength;
    if (!applyingPass(engine)) {
        // Unlike countLine, this counts every pixel, whatever its alpha.
        if (engine.run.cursor.firstLineOfStep) std::fill_n(table, 256, 0);
        for (int32_t i = 0; i < n; ++i) ++table[measure(line[i])];
        return;
    }
    if (engine.run.cursor.firstLineOfStep) {
        // The region's pixel count, which equals the counted total because this counting pass
        // skips no pixel.
        const int64_t pixels = int64_t(engine.run.region.width) * engine.run.region.height;
        // Strength 100 gives a = 256 and the pure equalised value; strength 50 gives 128, half of
        // each.
        const int32_t a = strength * 256 / 100;
        const int64_t rest = pixels - table[0];
        int64_t running = 0;
        // The counts become the mapping in place: entry j is added to running before it is
        // overwritten, and the later entries are still counts.
        for (int32_t j = 0; j < 256; ++j) {
            if (j > 0) running += table[j];  // bin 0 is left out
            // With rest 0 every value mixes towards 255. Example: a = 256, rest 1000, 400 pixels
            // in bins 1..j give table[j] = 400 * 255 / 1000 = 102.
            table[j] = rest == 0 ? (a * 255 + j * (256 - a)) >> 8
                                 : (j * (256 - a) + a * int32_t(running * 255.0 / double(rest))) >> 8;
        }
    }
    for (int32_t i = 0; i < n; ++i) apply(line[i], table);
}

// Scales the chroma so that the chroma histogram comes out even; the luma stays.
void applySaturation(PixelRecord& p, const int32_t* table) {
    const int32_t c = chromaOf(p);
    // Example: chroma 50 mapped to 100 gives gain 101 / 51, nearly doubling the colour
    // differences; the +1 keeps chroma 0 from dividing by zero.
    const double gain = double((table[c] & 0xFF) + 1) / (c + 1);
    const int32_t r = p.red, g = p.green, b = p.blue;
    // Luma and two colour differences, each ten thousand times its size. Only the differences are
    // scaled, so a grey pixel, whose differences are 0, comes back unchanged.
    const double y = r * 2990.0 + g * 5870.0 + b * 1140.0;
    const double cr = (r * 5000 - g * 4187 - b * 813) * 1e-4 * gain;
    const double cb = (b * 5000 - g * 3316 - r * 1684) * 1e-4 * gain;
    p.red = uint8_t(clamp255(int32_t((cr * 14020 + y) * 1e-4)));
    p.green = uint8_t(clamp255(int32_t((y - cb * 3441 - cr * 7139) * 1e-4)));
    p.blue = uint8_t(clamp255(int32_t((cb * 17718 + y - cr * 12) * 1e-4)));
}

void applyValue(PixelRecord& p, const int32_t* table) {
    const int32_t v = valueOf(p);
    // All three channels shift by the same amount, so the chroma stays. Example: value 100 mapped
    // to 140 adds 40 to each channel.
    const int32_t d = (table[v] & 0xFF) - v;
    p.red = uint8_t(clamp255(p.red + d));
    p.green = uint8_t(clamp255(p.green + d));
    p.blue = uint8_t(clamp255(p.blue + d));
}

// White balance bins by chroma: sums of red, green, blue and a count.
// The counts a table mode reads: red, green, blue, or luma for 4 and any other.
const int32_t* histogramFor(const EngineHistogram& h, int32_t mode) {
    switch (mode) {
        case 1: return h.red;
        case 2: return h.green;
        case 3: return h.blue;
        default: return h.luma;
    }
}

// Stores v in the table entries the mode selects and the identity elsewhere.
void fillTable(ToneBlockTable& table, int32_t mode, const int32_t v[256]) {
    for (int32_t j = 0; j < 256; ++j) {
        // Values from a negative strength, or from outside a stretch's lo..hi, are clamped here to
        // 0..255.
        const uint8_t value = uint8_t(clamp255(v[j])), identity = uint8_t(j);
        // Modes 1 to 3 fill one colour channel and mode 4 only the luma entries. Every other mode
        // fills all three colour channels and keeps the luma entries as identity.
        const bool allColours = mode < 1 || mode > 4;
        table.red[j] = mode == 1 || allColours ? value : identity;
        table.green[j] = mode == 2 || allColours ? value : identity;
        table.blue[j] = mode == 3 || allColours ? value : identity;
        table.luma[j] = mode == 4 ? value : identity;
    }
    table.changes = 1;
}

// The applying pass of the table primitives: the picture through the table.
void applyTableLine(ImageEngine& engine) {
    copyInputToOutput(engine);
    ApplyToneBlockTable(stateOf(engine).table, engine.run.lines.output, engine.run.cursor.lineLength);
}

}  // namespace

void EqualizeHistogram(ImageEngine& engine, int32_t mode, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, EqualizeHistogram, kCountThenApply, mode, strength);
        return;
    }
    if (!applyingPass(engine)) {
        countLine(engine);
        return;
    }
    if (engine.run.cursor.firstLineOfStep) {
        // Only the low byte of mode picks both the histogram and the table entries.
        const int32_t tableMode = mode & 0xFF;
        const int32_t f = std::clamp(strength, -100, 100) * 256 / 100;
        const EngineHistogram& h = stateOf(engine).histogram;
        const int32_t* counts = histogramFor(h, tableMode);
        // Because bin 0 is dropped, value 0 maps to 0 and the highest occupied value maps to 255.
        const int64_t rest = int64_t(h.count) - counts[0];  // bin 0 is left out
        int32_t v[256];
        int64_t running = 0;
        // Example: strength 50 gives f = 128, so a value 100 whose equalised value is 200 becomes
        // (128 * 200 + 100 * 128) >> 8 = 150.
        for (int32_t j = 0; j < 256; ++j) {
            if (j > 0) running += counts[j];
            // With nothing counted above bin 0, every value mixes towards 255.
            const int32_t mapped = rest == 0 ? 255 : int32_t(running * 255.0 / double(rest));
            // A negative strength can leave 0..255; the table keeps it inside.
            v[j] = (f * mapped + j * (256 - f)) >> 8;
        }
        fillTable(stateOf(engine).table, tableMode, v);
    }
    applyTableLine(engine);
}

void StretchHistogram(ImageEngine& engine, int32_t mode, int32_t black, int32_t white) {
    if (!engine.executing()) {
        RecordStep(engine, StretchHistogram, kCountThenApply, mode, black, white);
        return;
    }
    if (!applyingPass(engine)) {
        countLine(engine);
        return;
    }
    if (engine.run.cursor.firstLineOfStep) {
        const int32_t* counts = histogramFor(stateOf(engine).histogram, mode);
        const int64_t pixels = int64_t(engine.run.region.width) * engine.run.region.height;
        // black and white are hundredths of a percent: with 10,000 pixels, black 50 sends the
        // darkest 50 pixels to 0.
        const int64_t blackCount = pixels * black / 10000, whiteCount = pixels * white / 10000;
        int32_t lo = -1, hi = -1;
        int64_t running = 0;
        for (int32_t j = 0; j < 256 && lo < 0; ++j) {
            running += counts[j];
            // Only an occupied bin can become lo (or hi below), so empty ends of the histogram are
            // passed over.
            if (counts[j] != 0 && running >= blackCount) lo = j;
        }
        running = 0;
        for (int32_t j = 255; j >= 0 && hi < 0; --j) {
            running += counts[j];
            if (counts[j] != 0 && running >= whiteCount) hi = j;
        }
        // Nothing counted gives the identity range, and bounds that cross are swapped.
        if (lo < 0 || hi < 0) lo = 0, hi = 255;
        else if (hi < lo) std::swap(lo, hi);
        int32_t v[256];
        // Values below lo go negative and values above hi pass 255; fillTable clamps both.
        // Example: lo 20 and hi 220 map 120 to 100 * 255 / 200 = 127, and hi equal to lo keeps the
        // identity.
        for (int32_t j = 0; j < 256; ++j) v[j] = hi - lo < 1 ? j : (j - lo) * 255 / (hi - lo);
        fillTable(stateOf(engine).table, mode, v);
    }
    applyTableLine(engine);
}

void SplitByThresholds(ImageEngine& engine, int32_t redPercent, int32_t greenPercent, int32_t bluePercent) {
    if (!engine.executing()) {
        RecordStep(engine, SplitByThresholds, kCountThenApply, redPercent, greenPercent, bluePercent);
        return;
    }
    if (!applyingPass(engine)) {
        countLine(engine);
        return;
    }
    StatisticState& state = stateOf(engine);
    // Only the applying pass's first line computes the thresholds, so they are kept in the state
    // for the lines after it.
    if (engine.run.cursor.firstLineOfStep) {
        const EngineHistogram& h = state.histogram;
        state.thresholds[0] = thresholdOf(h.red, redPercent, h.count);
        state.thresholds[1] = thresholdOf(h.green, greenPercent, h.count);
        state.thresholds[2] = thresholdOf(h.blue, bluePercent, h.count);
    }
    copyInputToOutput(engine);
    PixelRecord* line = engine.run.lines.output;
    for (int32_t i = 0; i < engine.run.cursor.lineLength; ++i) {
        // Every pixel is split, transparent ones included, against thresholds counted from the
        // non-transparent pixels. A threshold of -1 sends every value to 255.
        line[i].red = line[i].red > state.thresholds[0] ? 255 : 0;
        line[i].green = line[i].green > state.thresholds[1] ? 255 : 0;
        line[i].blue = line[i].blue > state.thresholds[2] ? 255 : 0;
    }
}

void EqualizeSaturation(ImageEngine& engine, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, EqualizeSaturation, kCountThenApply, strength);
        return;
    }
    equalizeMeasure(engine, strength, chromaOf, applySaturation);
}

void EqualizeValue(ImageEngine& engine, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, EqualizeValue, kCountThenApply, strength);
        return;
    }
    equalizeMeasure(engine, strength, valueOf, applyValue);
}

void WhiteBalance(ImageEngine& engine, int32_t level, int32_t dose) {
    if (!engine.executing()) {
        // level is recorded held to 0..255, the range of the chroma bins summed below.
        RecordStep(engine, WhiteBalance, kCountThenApply, clamp255(level), dose);
        return;
    }
    ChromaBin* bins = stateOf(engine).chromaBins.data();
    int32_t* offsets = stateOf(engine).whiteBalanceOffsets;
    const int32_t n = engine.run.cursor.lineLength;
    if (!applyingPass(engine)) {
        copyInputToOutput(engine);
        // Bins are reset on the counting pass's first line and summed over all its lines, with
        // transparent pixels left out.
        if (engine.run.cursor.firstLineOfStep) std::fill_n(bins, 256, ChromaBin{});
        for (int32_t i = 0; i < n; ++i) {
            const PixelRecord& p = engine.run.lines.output[i];
            if (p.alpha == 0) continue;
            ChromaBin& bin = bins[chromaOf(p)];
            bin.red += p.red, bin.green += p.green, bin.blue += p.blue, ++bin.count;
        }
        return;
    }
    if (engine.run.cursor.firstLineOfStep) {
        ChromaBin sum{};
        // Only bins of chroma below level are summed, so level 0 sums nothing and leaves every
        // offset at 0.
        for (int32_t j = 0; j < level; ++j) {
            sum.red += bins[j].red, sum.green += bins[j].green, sum.blue += bins[j].blue, sum.count += bins[j].count;
        }
        // When no pixel falls in those bins, the sums are 0 and the count is held to 1, so all
        // offsets come out 0.
        const int64_t count = std::max<int64_t>(sum.count, 1);
        const int64_t meanRed = sum.red / count, meanGreen = sum.green / count, meanBlue = sum.blue / count;
        const int64_t grey = (meanRed + meanGreen + meanBlue) / 3;
        // Example: means 120, 100 and 80 give grey 100 and, at dose 100, offsets -20, 0 and +20;
        // dose 50 halves them.
        offsets[0] = int32_t((grey - meanRed) * dose / 100);
        offsets[1] = int32_t((grey - meanGreen) * dose / 100);
        offsets[2] = int32_t((grey - meanBlue) * dose / 100);
    }
    copyInputToOutput(engine);
    for (int32_t i = 0; i < n; ++i) {
        PixelRecord& p = engine.run.lines.output[i];
        const int32_t r1 = clamp255(p.red + offsets[0]), g1 = clamp255(p.green + offsets[1]),
                      b1 = clamp255(p.blue + offsets[2]);
        const int32_t d = lumaOf(p) - lumaOf(r1, g1, b1);  // keep the pixel's luma
        // The luma the offsets took away or added is given back equally to each channel before
        // clamping.
        p.red = uint8_t(clamp255(r1 + d));
        p.green = uint8_t(clamp255(g1 + d));
        p.blue = uint8_t(clamp255(b1 + d));
    }
}

}  // namespace kestrova
