#include "engine/primitives/tone/LocalContrast.h"

#include <algorithm>
#include <cmath>

#include "engine/colour/ColourOperations.h"
#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

void BuildLumaBins(std::array<uint8_t, 256>& bins, int32_t tone) {
    for (int32_t i = 0; i < 256; ++i)
        bins[static_cast<size_t>(i)] = static_cast<uint8_t>(std::min(255.0, std::trunc(i * tone / 255.0 + 0.5)));
}

void ClipHistogram(const int32_t* window, int32_t* clipped, int32_t tone, int32_t limit) {
    int32_t excess = 0;
    for (int32_t k = 0; k <= tone; ++k) {
        const int32_t count = window[k];
        clipped[k] = std::min(count, limit);
        if (count > limit) excess += count - limit;
    }
    const int32_t bins = tone + 1;
    const int32_t share = excess / bins, rest = excess % bins;
    for (int32_t k = 0; k <= tone; ++k) clipped[k] += share;
    if (rest != 0) {
        const int32_t spacing = tone / rest;
        for (int32_t k = spacing / 2; k <= tone; k += spacing) ++clipped[k];
    }
}

namespace {

// The share of the plane value m of `below` out of `total`, as a luma.
int32_t shareAsLuma(int64_t below, int64_t total, int32_t m) {
    if (total == 0) return m;  // all counts in one bin: nothing to spread
    const float share = static_cast<float>(below) / static_cast<float>(total);
    // A pixel below the first occupied bin (after clipping) can land far
    // below 0; keep the value representable.
    return static_cast<int32_t>(std::clamp(share * 255.0f + 0.5f, -1e9f, 1e9f));
}

}  // namespace

int32_t EqualizedLuma(const int32_t* clipped, int32_t tone, int32_t m) {
    const int32_t j = static_cast<int32_t>(m / 255.0 * tone + 0.5);
    int32_t first = 0;
    while (first < tone && clipped[first] == 0) ++first;
    int64_t below = 0, total = 0;
    for (int32_t k = first; k <= tone; ++k) {
        total += clipped[k];
        if (k <= j) below += clipped[k];
    }
    return shareAsLuma(below - clipped[first], total - clipped[first], m);
}

int32_t EqualizedWindowLuma(const int32_t* window, int32_t tone, int32_t limit, int32_t m, int32_t* prefix) {
    // prefix[k] = sum of the cut counts of bins below k.
    int32_t excess = 0, sum = 0;
    prefix[0] = 0;
    for (int32_t k = 0; k <= tone; ++k) {
        const int32_t count = window[k], cut = std::min(count, limit);
        excess += count - cut;
        sum += cut;
        prefix[k + 1] = sum;
    }
    int32_t firstCut = 0;  // the first bin below tone with a cut count
    while (firstCut < tone && prefix[firstCut + 1] == 0) ++firstCut;
    const int32_t bins = tone + 1;
    const int32_t share = excess / bins, rest = excess % bins;
    const int32_t spacing = rest != 0 ? tone / rest : 1, start = spacing / 2;
    // Bins start, start + spacing, ... up to tone get one more count when rest is not 0.
    auto restUpTo = [&](int32_t k) { return rest != 0 && k >= start ? (k - start) / spacing + 1 : 0; };
    auto sumOf = [&](int32_t from, int32_t to) -> int64_t {  // clipped counts of bins from..to
        if (to < from) return 0;
        return int64_t(prefix[to + 1] - prefix[from]) + int64_t(share) * (to - from + 1) + restUpTo(to) -
               restUpTo(from - 1);
    };
    // The first bin below tone whose clipped count is not 0.
    int32_t first = share > 0 ? 0 : std::min(firstCut, rest != 0 ? start : tone);
    first = std::min(first, tone);
    const int32_t j = static_cast<int32_t>(m / 255.0 * tone + 0.5);
    const int64_t below = j >= first ? sumOf(first + 1, j) : -sumOf(first, first);
    return shareAsLuma(below, sumOf(first + 1, tone), m);
}

PixelRecord EqualizedPixel(PixelRecord pixel, int32_t m, int32_t u, int32_t concentration, bool brighten,
                           const std::array<uint8_t, 256>& inverseSquareCurve) {
    uint8_t* ch = channels(pixel);
    if (brighten) {
        const int32_t v = maxOf(pixel);
        if (v > 0) {
            const uint32_t factor = static_cast<uint32_t>(inverseSquareCurve[static_cast<size_t>(v)] * 256 / v);
            for (int k = 0; k < 3; ++k) ch[k] = static_cast<uint8_t>(ch[k] * factor >> 8);
        } else {
            ch[0] = ch[1] = ch[2] = inverseSquareCurve[0];
        }
    }
    const int32_t i = concentration * 256 / 100;
    for (int k = 0; k < 3; ++k) {
        const double c = ch[k];
        const double scaled = u >= m ? c * u / std::max(double(m), 0.5)
                                     : 255 - (255 - c) * (255 - u) / std::max(255.0 - m, 0.5);
        const int32_t scaledByte = static_cast<int32_t>(std::clamp(std::trunc(scaled + 0.5), 0.0, 255.0));
        const int32_t shiftedByte = clamp255(ch[k] + (u - m));
        ch[k] = static_cast<uint8_t>(clamp255((i * scaledByte + (256 - i) * shiftedByte) >> 8));
    }
    return pixel;
}

int32_t GrainChannel(int32_t ch, int32_t o1Grain, int32_t o2Grain, int32_t grain) {
    if (grain > 0) {
        // Soft overlay of the grain on a slightly compressed channel.
        const int32_t q = (ch * 9 + 128) / 10;
        const int32_t o1 = q > 127 ? 255 - 2 * (255 - q) * (255 - o1Grain) / 255 : 2 * q * o1Grain / 255;
        const int32_t o2 = o1 > 127 ? 255 - 2 * (255 - o1) * (255 - o2Grain) / 255 : 2 * o1 * o2Grain / 255;
        return clamp255(((100 - grain) * ch + grain * o2) / 100);
    }
    // Hard light with the grain as the deciding layer.
    const int32_t o1 = o1Grain > 127 ? 255 - 2 * (255 - ch) * (255 - o1Grain) / 255 : 2 * o1Grain * ch / 255;
    const int32_t o2 = o2Grain > 127 ? 255 - 2 * (255 - o1) * (255 - o2Grain) / 255 : 2 * o2Grain * o1 / 255;
    return clamp255(((100 + grain) * ch - grain * o2) / 100);
}

namespace {

// The luma plane of the picture in the MarkPlane, with a dither of 0..4 drawn
// per pixel so that flat areas spread over neighbouring bins.
void buildLumaPlane(ImageEngine& engine, const ImageDescriptor& picture) {
    RunBlock& run = engine.run;
    const ProcessRegion& region = run.region;
    PixelRecord* row = run.lines.auxiliary;
    uint8_t* plane = run.markPlane;
    for (int32_t y = 0; y < region.height; ++y) {
        ReadRectangle(picture, region.x0, region.y0 + y, region.width, 1, row);
        for (int32_t x = 0; x < region.width; ++x)
            *plane++ = DitheredPlaneLuma(row[x].luma, EngineRandom(engine));
    }
}

// The grain's profile drifts from line to line, walked forwards on even lines
// and backwards on odd ones.
void driftGrainProfile(ImageEngine& engine, int32_t* profile, int32_t n, bool backwards) {
    int32_t h = profile[backwards ? n - 1 : 0];
    for (int32_t k = 0; k < n; ++k) {
        const int32_t pos = backwards ? n - 1 - k : k;
        h = (h + static_cast<int32_t>(EngineRandom(engine) % 10000 * 501 / 10000) + profile[pos] - 250) >> 1;
        profile[pos] = h;
    }
}

// The profile stretched four times along the line and read from both ends,
// folded with fresh noise, overlaid on every channel.
void applyGrain(ImageEngine& engine, const int32_t* profile, PixelRecord* line, int32_t n, int32_t grain) {
    for (int32_t k = 0; k < n; ++k) {
        const int32_t p = k / 4;
        const double f = k * 0.25 - p;
        const int32_t s1 = static_cast<int32_t>(profile[std::min(n - 1, p + 1)] * f + profile[p] * (1 - f));
        const int32_t s2 = static_cast<int32_t>(profile[std::max(0, n - p - 2)] * f + profile[n - p - 1] * (1 - f));
        int32_t o1, o2;
        if (grain > 0) {
            o1 = GrainFold(static_cast<int32_t>(EngineRandom(engine) % 123456789 & 0xFF) + s1) * 160 / 255;
            o2 = GrainFold(static_cast<int32_t>(EngineRandom(engine) % 123456789 & 0xFF) + s2) * 160 / 255;
        } else {
            o1 = GrainFold(s1 + static_cast<int32_t>(EngineRandom(engine) % 123456789 & 0xFF));
            o2 = GrainFold(s2 + static_cast<int32_t>(EngineRandom(engine) % 123456789 & 0xFF));
        }
        uint8_t* ch = channels(line[k]);
        for (int c = 0; c < 3; ++c) ch[c] = static_cast<uint8_t>(GrainChannel(ch[c], o1, o2, grain));
    }
}

}  // namespace

void LocalContrast(ImageEngine& engine, int32_t radius, int32_t tone, int32_t clip, int32_t concentration,
                   int32_t grain) {
    if (!engine.executing()) {
        RecordStep(engine, LocalContrast, kLineStep, radius, tone, clip, concentration, grain);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    LocalContrastState& state = RunState<LocalContrastState>(engine);
    // A window wider than the picture covers it whole; at least one bin above 0.
    const int32_t a = ClampPick(radius, 0, c.longestSide);
    const int32_t b = ClampPick(tone, 1, 255);
    LineScratch scratch(engine.arena);
    int32_t* profile = scratch.take<int32_t>(static_cast<size_t>(engine.arena.lineCapacity()));

    if (c.firstLineOfStep) {
        buildLumaPlane(engine, c.firstLineOfRun ? run.source : run.output);
        BuildLumaBins(state.bins, b);
    }

    // The plane in the step's own terms: along the line and across the lines.
    const int32_t n = c.lineLength, lines = c.lineCount;
    const ptrdiff_t width = run.region.width;
    const ptrdiff_t alongStride = c.columns ? width : 1, acrossStride = c.columns ? 1 : width;
    const int32_t line = c.lineOffsetX + c.lineOffsetY;
    const int32_t firstRow = std::max(0, line - a), lastRow = std::min(line + a, lines - 1);
    const int32_t rows = lastRow - firstRow + 1;
    const uint8_t* plane = run.markPlane;
    const uint8_t* bins = state.bins.data();
    int32_t* window = state.window.data();
    state.window.fill(0);

    // The histogram of every column's cells in rows firstRow..lastRow, kept
    // from line to line: the next line drops one row and adds one, so the
    // window moves along the line by adding one column's bins and taking
    // away another's, whatever the radius. Counts fit 16 bits while the
    // window spans at most 65,535 rows.
    const size_t binCount = static_cast<size_t>(b) + 1;
    uint16_t* columnBins = std::min(2 * a + 1, lines) <= 65535 ? scratch.take<uint16_t>(size_t(n) * binCount) : nullptr;
    if (columnBins) {
        auto addRow = [&](int32_t row, uint16_t delta) {
            const uint8_t* cell = plane + row * acrossStride;
            uint16_t* counts = columnBins;
            for (int32_t column = 0; column < n; ++column, cell += alongStride, counts += binCount)
                counts[bins[*cell]] = static_cast<uint16_t>(counts[bins[*cell]] + delta);
        };
        if (c.firstLineOfStep || line != state.histogramLine + 1) {
            std::fill(columnBins, columnBins + size_t(n) * binCount, uint16_t{0});
            for (int32_t row = firstRow; row <= lastRow; ++row) addRow(row, 1);
        } else {
            if (line - a - 1 >= 0) addRow(line - a - 1, uint16_t(-1));
            if (line + a <= lines - 1) addRow(line + a, 1);
        }
        state.histogramLine = line;
    }
    auto slideWindow = [&](int32_t leaving, int32_t entering) {
        if (columnBins) {
            const uint16_t* out = leaving >= 0 ? columnBins + size_t(leaving) * binCount : nullptr;
            const uint16_t* in = entering <= n - 1 ? columnBins + size_t(entering) * binCount : nullptr;
            if (in && out)
                for (size_t k = 0; k < binCount; ++k) window[k] += int32_t{in[k]} - int32_t{out[k]};
            else if (in)
                for (size_t k = 0; k < binCount; ++k) window[k] += in[k];
            else if (out)
                for (size_t k = 0; k < binCount; ++k) window[k] -= out[k];
            return;
        }
        // Lines too long for the column histograms count the cells afresh.
        auto addColumn = [&](int32_t column, int32_t delta) {
            const uint8_t* cell = plane + column * alongStride + firstRow * acrossStride;
            for (int32_t r = 0; r < rows; ++r, cell += acrossStride) window[bins[*cell]] += delta;
        };
        if (leaving >= 0) addColumn(leaving, -1);
        if (entering <= n - 1) addColumn(entering, 1);
    };
    for (int32_t column = 0; column <= std::min(a - 1, n - 1); ++column) slideWindow(-1, column);

    const PixelRecord* input = run.lines.input;
    PixelRecord* output = run.lines.output;
    const double clipFactor = 1 + clip / 100.0;
    for (int32_t x = 0; x < n; ++x) {
        slideWindow(x - a - 1, x + a);
        const int32_t columns = std::min(x + a, n - 1) - std::max(0, x - a) + 1;
        const int32_t limit =
            std::max(0, static_cast<int32_t>(std::trunc(double(columns) * rows * clipFactor / b + 0.5)));
        const int32_t m = plane[x * alongStride + line * acrossStride];
        const int32_t u = EqualizedWindowLuma(window, b, limit, m, state.prefix.data());
        output[x] = EqualizedPixel(input[x], m, u, concentration, grain > 0, engine.tables.inverseSquareCurve);
    }

    if (grain == 0) return;
    if (c.firstLineOfStep) {
        int32_t h = static_cast<int32_t>(EngineRandom(engine) % 10000 * 16 / 625);
        for (int32_t j = 0; j < n; ++j) {
            h += static_cast<int32_t>(EngineRandom(engine) % 10000 * 501 / 10000) - 250;
            profile[j] = h;
        }
    }
    driftGrainProfile(engine, profile, n, ((c.lineStartX + c.lineStartY) & 1) != 0);
    applyGrain(engine, profile, output, n, grain);
}

}  // namespace kestrova
