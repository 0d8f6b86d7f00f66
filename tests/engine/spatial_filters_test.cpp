/*
 * Checks GaussianBlur, BilateralFilter, ModeFilter, MosquitoFilter, ErodeCross, DilateCross and
 * MinimumFilter against plain per-pixel loops written here. Most references read neighbours
 * through clampedChannel, which repeats edge pixels as the line ring does. The mode and minimum
 * references instead skip pixels outside the picture. Each reference rebuilds the output pixel
 * with withChannels, which keeps the input's alpha. expectBothOrders runs each primitive by rows
 * and by columns and demands the same bytes from both, and expectOneLineStep pins the single step
 * each primitive records. The tables and bins the primitives expose are checked with worked
 * numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/blur/GaussianBlur.h"
#include "engine/primitives/rank/DilateCross.h"
#include "engine/primitives/rank/ErodeCross.h"
#include "engine/primitives/rank/MinimumFilter.h"
#include "engine/primitives/rank/ModeFilter.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/smooth/MosquitoFilter.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::pictureOf;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

// Channel ch of the pixel at (x, y) with the coordinates clamped into the
// picture: what the LineRing holds beyond the edges.
int32_t clampedChannel(const Dib& dib, int32_t x, int32_t y, int ch) {
    // x and y are clamped separately, so a point beyond a corner reads the corner pixel; for
    // example (-2, 9) on a 5 x 4 picture reads (0, 3).
    return channelOf(dib.row(std::clamp(y, 0, dib.height - 1))[std::clamp(x, 0, dib.width - 1)], ch);
}

uint32_t withChannels(uint32_t own, const int32_t (&c)[3]) {
    // Only the alpha byte of own survives; c[0] fills the lowest byte and c[2] bits 16 to 23, the
    // same order channelOf uses.
    return (own & 0xFF000000u) | uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | uint32_t(c[0]);
}

// The picture in two orders, so that a filter is checked both along rows and
// along columns.
template <class Record>
void expectBothOrders(ImageEngine& engine, const Dib& input, const std::vector<uint32_t>& expected, Record record,
                      const char* what) {
    // Both runs share one engine. The second records SetColumnsFirst before the filter, and both
    // are compared with the same expected vector, so row and column traversal must agree byte for
    // byte.
    for (bool columnsFirst : {false, true}) {
        EXPECT_EQ(runRecorded(engine, input,
                              [&](ImageEngine& e) {
                                  if (columnsFirst) SetColumnsFirst(e);
                                  record(e);
                              }),
                  expected)
            << what << (columnsFirst ? " by columns" : " by rows");
    }
}

// The engine must hold exactly the one step the primitive recorded: repeat index 0, read through
// the line ring, with its result written back.
void expectOneLineStep(const ImageEngine& engine) {
    EXPECT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(engine.run.steps.records[0].repeatIndex, 0);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 1);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
}

// ---------------------------------------------------------------- GaussianBlur

std::vector<uint32_t> gaussianReference(const Dib& dib, int32_t sigma100) {
    // sigma100 is in hundredths, clamped to 0.01 to 8.0. std::round rounds halves away from zero,
    // so 0.5 gives radius 1, 1.49 gives 1 and 1.5 gives 2.
    const double g = std::clamp(sigma100, 1, 800) * 0.01;
    const int32_t r = std::clamp(static_cast<int32_t>(std::round(g)), 0, 8);
    // The normalising factor cancels once each weight is divided by total; it only keeps w the
    // true two-dimensional density.
    auto w = [&](int32_t i, int32_t j) { return std::exp(-(i * i + j * j) / (2 * g * g)) / (2 * std::numbers::pi * g * g); };
    double total = 0;
    for (int32_t i = -r; i <= r; ++i)
        for (int32_t j = -r; j <= r; ++j) total += w(i, j);
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            int64_t sum[3] = {0, 0, 0}, weights = 0;
            for (int32_t i = -r; i <= r; ++i)
                for (int32_t j = -r; j <= r; ++j) {
                    // Each weight is floored to ten-thousandths, so the weights sum to slightly
                    // under 10000. At sigma 1 the sum is 2041 + 4 * 1238 + 4 * 751 = 9997, which
                    // is why the division below uses weights and not 10000.
                    const int64_t k = static_cast<int64_t>(std::floor(w(i, j) / total * 10000));
                    weights += k;
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += k * clampedChannel(dib, x + j, y + i, ch);
                }
            // Integer division truncates each channel toward zero.
            const int32_t c[3] = {int32_t(sum[0] / weights), int32_t(sum[1] / weights), int32_t(sum[2] / weights)};
            out[x + y * dib.width] = withChannels(dib.row(y)[x], c);
        }
    return out;
}

TEST(GaussianBlurTest, WindowRadiusAndWeights) {
    struct Row {
        // radius is the expected window radius; w00, w01 and w11 are the centre, edge-neighbour
        // and corner weights in ten-thousandths. A w00 of -1 marks a row that checks only the
        // radius.
        int32_t sigma100, radius, w00, w01, w11;
        const char* fault;
    } rows[] = {
        {100, 1, 2041, 1238, 751, "floor of the normalised weight times 10000"},
        {50, 1, 6193, 838, 113, "0.5 rounds half away from zero to radius 1"},
        {40, 0, 10000, 0, 0, "below 0.5 the window is the pixel alone"},
        {0, 0, 10000, 0, 0, "sigma100 below 1 runs as 1"},
        {149, 1, -1, -1, -1, "1.49 rounds down"},
        {150, 2, -1, -1, -1, "1.5 rounds up"},
        {5000, 8, -1, -1, -1, "radius at most 8"},
        {900, 8, -1, -1, -1, "sigma100 above 800 runs as 800"},
    };
    for (const Row& r : rows) {
        const GaussianWeights w = GaussianBlurWeights(r.sigma100);
        EXPECT_EQ(w.radius, r.radius) << r.fault;
        if (r.w00 < 0) continue;
        EXPECT_EQ(w.weight[0][0], r.w00) << r.fault;
        EXPECT_EQ(w.weight[0][1], r.w01) << r.fault;
        EXPECT_EQ(w.weight[1][0], r.w01) << r.fault;
        EXPECT_EQ(w.weight[1][1], r.w11) << r.fault;
    }
    // sum is the total of the floored weights, 9997, not 10000.
    EXPECT_EQ(GaussianBlurWeights(100).sum, 2041 + 4 * 1238 + 4 * 751);
    // sigma100 900 is clamped to 800, so both tables must be identical.
    EXPECT_EQ(GaussianBlurWeights(800).weight, GaussianBlurWeights(900).weight);
}

TEST(GaussianBlurTest, RecordsTheArgumentUnchanged) {
    ImageEngine engine;
    engine.resetRun();
    // The argument is stored as given, even though the weights clamp it to 800.
    GaussianBlur(engine, 12345);
    expectOneLineStep(engine);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 12345);
}

TEST(GaussianBlurTest, MatchesThePlainWindowSumAtEveryPixel) {
    ImageEngine engine;
    struct Row {
        int32_t width, height, sigma100;
    } rows[] = {{4, 3, 100}, {5, 4, 50}, {6, 3, 230}, {9, 4, 800}, {20, 19, 800}, {3, 3, 40}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        // Cases include a 3 x 3 picture at radius 0 and 20 x 19 at radius 8, where most windows
        // run past an edge and depend on the clamped reads.
        expectBothOrders(engine, *input, gaussianReference(*input, r.sigma100),
                         [&](ImageEngine& e) { GaussianBlur(e, r.sigma100); }, "gaussian");
    }
}

TEST(GaussianBlurTest, LinesLongerThanTheUsualArena) {
    ImageEngine engine;
    // A single row run on 9000-pixel lines at radius 8.
    const DibPtr input = variedPicture(9000, 3);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { GaussianBlur(e, 800); }), gaussianReference(*input, 800));
}

TEST(GaussianBlurTest, BelowHalfAPixelLeavesThePictureUnchanged) {
    ImageEngine engine;
    const DibPtr input = variedPicture(5, 4);
    // sigma 0.4 rounds to radius 0, a single weight of 10000, so every channel is multiplied and
    // divided by 10000 and comes back unchanged.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { GaussianBlur(e, 40); }), pixelsOf(*input));
}

TEST(GaussianBlurTest, KeepsAlpha) {
    ImageEngine engine;
    // Black and white alternate while alpha climbs from 0x10 to 0x90, so the blur changes the
    // colours but must not touch alpha.
    const DibPtr input = pictureOf(3, 3, {0x10000000u, 0x20FFFFFFu, 0x30000000u, 0x40FFFFFFu, 0x50000000u,
                                          0x60FFFFFFu, 0x70000000u, 0x80FFFFFFu, 0x90000000u});
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        GaussianBlur(e, 100);
    });
    ASSERT_EQ(out.size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(out[i] >> 24, input->pixels[i] >> 24) << i;
}

// ------------------------------------------------------------- BilateralFilter

std::vector<uint32_t> bilateralReference(const Dib& dib, int32_t radius, int32_t range, int32_t spatial) {
    // For each pixel, t is the range weight and s the spatial weight. t comes from d, the sum of
    // absolute channel differences to the centre, as floor(exp(-d^2 / (2 range^2)) * 256). s comes
    // from the offset, as floor(exp(-(i^2 + j^2) / (2 spatial^2)) * 256). They combine as (t * s)
    // >> 8. With a positive spatial the centre alone contributes 256.
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            int64_t sum[3] = {0, 0, 0}, total = 0;
            for (int32_t i = -radius; i <= radius; ++i)
                for (int32_t j = -radius; j <= radius; ++j) {
                    int32_t d = 0;
                    for (int ch = 0; ch < 3; ++ch)
                        d += std::abs(clampedChannel(dib, x, y, ch) - clampedChannel(dib, x + j, y + i, ch));
                    const int64_t t = static_cast<int64_t>(std::floor(std::exp(-double(d) * d / (2.0 * range * range)) * 256));
                    const int64_t s = static_cast<int64_t>(
                        std::floor(std::exp(-double(i * i + j * j) / (2.0 * spatial * spatial)) * 256));
                    const int64_t c = (t * s) >> 8;
                    total += c;
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += c * clampedChannel(dib, x + j, y + i, ch);
                }
            // Keeps the divisor at least 1, so the division below never divides by zero.
            total = std::max<int64_t>(total, 1);
            const int32_t c[3] = {int32_t(sum[0] / total), int32_t(sum[1] / total), int32_t(sum[2] / total)};
            out[x + y * dib.width] = withChannels(dib.row(y)[x], c);
        }
    return out;
}

// Expected storage: the radius clamped into 1..8 and the range raised to at least 1, while the
// spatial argument is kept as given, even -2.
TEST(BilateralFilterTest, RecordsRadiusAndRangeLimited) {
    struct Row {
        int32_t radius, range, spatial, storedRadius, storedRange;
    } rows[] = {{12, 0, 30, 8, 1}, {0, -5, 7, 1, 1}, {3, 40, -2, 3, 40}};
    for (const Row& r : rows) {
        ImageEngine engine;
        engine.resetRun();
        BilateralFilter(engine, r.radius, r.range, r.spatial);
        expectOneLineStep(engine);
        const auto& a = engine.run.steps.records[0].arguments;
        EXPECT_EQ(a[0], r.storedRadius);
        EXPECT_EQ(a[1], r.storedRange);
        EXPECT_EQ(a[2], r.spatial);
    }
}

TEST(BilateralFilterTest, Tables) {
    const BilateralTables t = BilateralFilterTables(12, 0, 30);
    // The range table is indexed by d. At range 1, d = 1 gives floor(0.6065 * 256) = 155, and d =
    // 4 gives floor(exp(-8) * 256) = 0.
    EXPECT_EQ(t.radius, 8);                              // radius 12 runs as 8
    EXPECT_EQ(t.range[0], 256);
    EXPECT_EQ(t.range[1], 155);                          // range 0 runs as 1: floor(exp(-1/2) * 256)
    EXPECT_EQ(t.range[4], 0);
    // The spatial table is 17 x 17, indexed by (dy + 8) * 17 + dx + 8, so the centre sits at 144.
    // Its corner (-8, -8) at spatial 30 uses 2 * 30^2 = 1800.
    EXPECT_EQ(t.spatial[8 * 17 + 8], 256);
    EXPECT_EQ(t.spatial[0], 238);                        // (-8, -8): floor(exp(-128/1800) * 256)
    const BilateralTables point = BilateralFilterTables(2, 10, 0);
    // With spatial 0 only the centre entry is non-zero, which is why the picture comes through
    // unchanged in the test below.
    EXPECT_EQ(point.spatial[8 * 17 + 8], 256);           // spatial 0: the centre alone
    EXPECT_EQ(point.spatial[8 * 17 + 9], 0);
}

TEST(BilateralFilterTest, MatchesThePlainWindowSumAtEveryPixel) {
    ImageEngine engine;
    struct Row {
        int32_t width, height, radius, range, spatial;
    } rows[] = {{4, 3, 1, 30, 30}, {5, 4, 2, 60, 3}, {6, 3, 3, 1, 30}, {10, 9, 8, 100, 5}, {4, 4, 2, 500, 1}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        expectBothOrders(engine, *input, bilateralReference(*input, r.radius, r.range, r.spatial),
                         [&](ImageEngine& e) { BilateralFilter(e, r.radius, r.range, r.spatial); }, "bilateral");
    }
}

// Every weight but the centre's is 0, so each channel is the centre's times its weight, divided by
// that same weight.
TEST(BilateralFilterTest, SpatialSigmaZeroLeavesThePicture) {
    ImageEngine engine;
    const DibPtr input = variedPicture(5, 4);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { BilateralFilter(e, 3, 50, 0); }), pixelsOf(*input));
}

// ------------------------------------------------------------------ ModeFilter

std::vector<uint32_t> modeReference(const Dib& dib, int32_t r) {
    // A pixel's bin is (114 * channel 0 + 587 * channel 1 + 299 * channel 2) / 2000. White gives
    // 255000 / 2000 = 127, so 128 bins cover every colour.
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            int64_t sums[128][4] = {};
            auto bin = [&](uint32_t p) { return (114 * channelOf(p, 0) + 587 * channelOf(p, 1) + 299 * channelOf(p, 2)) / 2000; };
            for (int32_t yy = y - r; yy <= y + r; ++yy)
                for (int32_t xx = x - r; xx <= x + r; ++xx) {
                    // Unlike clampedChannel, pixels outside the picture are left out entirely, so
                    // windows near an edge are smaller.
                    if (xx < 0 || yy < 0 || xx >= dib.width || yy >= dib.height) continue;  // inside flag 0
                    const uint32_t p = dib.row(yy)[xx];
                    for (int ch = 0; ch < 3; ++ch) sums[bin(p)][ch] += channelOf(p, ch);
                    sums[bin(p)][3] += 1;
                }
            // Starting from the pixel's own bin and switching only on a strictly larger count
            // means a tie keeps the own bin. Among other bins with the same top count, the lowest
            // index wins.
            int32_t chosen = bin(dib.row(y)[x]);
            for (int32_t b = 0; b < 128; ++b)
                if (sums[b][3] > sums[chosen][3]) chosen = b;
            // f is at least 1, because the pixel lies in its own window and the chosen bin counts
            // at least as many pixels as the own bin.
            const int64_t f = sums[chosen][3];
            // The output is the truncated mean of the pixels in the winning bin, not any one
            // pixel's colour.
            const int32_t c[3] = {int32_t(sums[chosen][0] / f), int32_t(sums[chosen][1] / f), int32_t(sums[chosen][2] / f)};
            out[x + y * dib.width] = withChannels(dib.row(y)[x], c);
        }
    return out;
}

TEST(ModeFilterTest, RecordsTheRadiusLimited) {
    // The radius is stored clamped into 0..8.
    for (const auto& [radius, stored] : {std::pair{12, 8}, {-3, 0}, {5, 5}}) {
        ImageEngine engine;
        engine.resetRun();
        ModeFilter(engine, radius);
        expectOneLineStep(engine);
        EXPECT_EQ(engine.run.steps.records[0].arguments[0], stored);
    }
}

TEST(ModeFilterTest, Bins) {
    // White gives 1000 * 255 / 2000 = 127.5, truncated to 127.
    EXPECT_EQ(ModeFilterBin(PixelRecord{255, 255, 255}), 127);
    EXPECT_EQ(ModeFilterBin(PixelRecord{0, 0, 0}), 0);
    EXPECT_EQ(ModeFilterBin(PixelRecord{0, 0, 7}), 1);  // 2093 / 2000: truncates
    EXPECT_EQ(ModeFilterBin(PixelRecord{0, 3, 0}), 0);  // 1761 / 2000
}

TEST(ModeFilterTest, OneColourStaysThatColour) {
    ImageEngine engine;
    DibPtr input = createDib32(5, 4, kDibNoFill);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(200, 37, 90);
    for (int32_t r : {1, 3, 8})
        EXPECT_EQ(runRecorded(engine, *input, [&](ImageEngine& e) { ModeFilter(e, r); }), pixelsOf(*input)) << r;
}

TEST(ModeFilterTest, EquallyFrequentBinsKeepThePixelsOwn) {
    // A 3 x 3 picture of five dark and four bright pixels: at the centre with
    // radius 1 the dark bin wins by count; in a 2 x 2 picture of two and two
    // every pixel keeps its own bin, whichever comes first in the scan.
    ImageEngine engine;
    const uint32_t dark = opaque(10, 10, 10), bright = opaque(240, 240, 240);
    const DibPtr pair = pictureOf(2, 2, {dark, bright, bright, dark});
    // With radius 1 every window of a 2 x 2 picture covers all four pixels: two dark and two
    // bright, a tie, so each pixel keeps its own bin.
    EXPECT_EQ(runRecorded(engine, *pair, [](ImageEngine& e) { ModeFilter(e, 1); }), pixelsOf(*pair));
    const DibPtr five = pictureOf(3, 3, {dark, bright, dark, bright, bright, bright, dark, bright, dark});
    const std::vector<uint32_t> out = runRecorded(engine, *five, [](ImageEngine& e) { ModeFilter(e, 1); });
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[4], bright);  // five bright against four dark
    EXPECT_EQ(out[0], bright);  // corner window: one dark, three bright
}

TEST(ModeFilterTest, MatchesThePlainHistogramAtEveryPixel) {
    ImageEngine engine;
    struct Row {
        int32_t width, height, radius;
    } rows[] = {{4, 3, 1}, {5, 4, 2}, {7, 3, 3}, {12, 10, 8}};
    for (const Row& r : rows) {
        // Few distinct brightnesses, so bins are shared and averaged.
        DibPtr input = variedPicture(r.width, r.height);
        // The mask keeps the top 4, 2 and 3 bits of channels 0, 1 and 2, so few distinct colours
        // remain and bins gather several pixels.
        for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] &= 0xFFE0C0F0u;
        expectBothOrders(engine, *input, modeReference(*input, r.radius), [&](ImageEngine& e) { ModeFilter(e, r.radius); },
                         "mode");
    }
    const DibPtr input = variedPicture(5, 4);
    // At radius 0 the window is the pixel alone, so its bin mean is the pixel itself.
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { ModeFilter(e, 0); }), pixelsOf(*input));
}

// -------------------------------------------------------------- MosquitoFilter

std::vector<uint32_t> mosquitoReference(const Dib& dib) {
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            // Each channel is filtered on its own.
            int32_t c[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t centre = clampedChannel(dib, x, y, ch);
                int32_t m = 0;
                for (int32_t i = -1; i <= 1; ++i)
                    for (int32_t j = -1; j <= 1; ++j)
                        if (i || j) m = std::max(m, std::abs(clampedChannel(dib, x + j, y + i, ch) - centre));
                // m is one more than the largest difference to the eight clamped neighbours, so
                // every weight m - |n - centre| is at least 1 and the divisor is at least 8. A
                // flat neighbourhood gets weights of 1 and returns the centre.
                ++m;
                int32_t sum = 0, divisor = 0;
                for (int32_t i = -1; i <= 1; ++i)
                    for (int32_t j = -1; j <= 1; ++j) {
                        // The centre is left out of the weighted sum; it only sets the
                        // differences.
                        if (!i && !j) continue;
                        const int32_t n = clampedChannel(dib, x + j, y + i, ch);
                        sum += (m - std::abs(n - centre)) * n;
                        divisor += m - std::abs(n - centre);
                    }
                c[ch] = sum / divisor;
            }
            out[x + y * dib.width] = withChannels(dib.row(y)[x], c);
        }
    return out;
}

TEST(MosquitoFilterTest, RecordsOneStepWithoutArguments) {
    ImageEngine engine;
    engine.resetRun();
    // MosquitoFilter takes an empty argument list.
    MosquitoFilter(engine, {});
    expectOneLineStep(engine);
}

TEST(MosquitoFilterTest, WorkedPixel) {
    // Neighbours 10 x 7 and 250 once around a centre of 10: d = 0 (7 times) and
    // 240, m = 241; (7 * 241 * 10 + 1 * 250) / (7 * 241 + 1) = 17120 / 1688 = 10.
    // Centre 100 among 0 (4 times) and 200 (4 times): all d = 100, m = 101, the
    // plain mean of the neighbours, 100.
    ImageEngine engine;
    const uint32_t a = opaque(10, 10, 10), b = opaque(250, 250, 250);
    const DibPtr spike = pictureOf(3, 3, {a, a, a, a, a, a, a, a, b});
    EXPECT_EQ(runRecorded(engine, *spike, [](ImageEngine& e) { MosquitoFilter(e, {}); })[4], opaque(10, 10, 10));
    const uint32_t k = opaque(0, 0, 0), w = opaque(200, 200, 200), c = opaque(100, 100, 100);
    const DibPtr even = pictureOf(3, 3, {k, w, k, w, c, w, k, w, k});
    EXPECT_EQ(runRecorded(engine, *even, [](ImageEngine& e) { MosquitoFilter(e, {}); })[4], opaque(100, 100, 100));
}

TEST(MosquitoFilterTest, MatchesThePlainSumAtEveryPixel) {
    ImageEngine engine;
    // The 1 x 3 case has width 1, so every left and right neighbour repeats the one column.
    for (const auto& [w, h] : {std::pair{4, 3}, {3, 4}, {9, 7}, {1, 3}}) {
        const DibPtr input = variedPicture(w, h);
        expectBothOrders(engine, *input, mosquitoReference(*input), [](ImageEngine& e) { MosquitoFilter(e, {}); },
                         "mosquito");
    }
}

// ---------------------------------------------------- ErodeCross, DilateCross

TEST(CrossMorphologyTest, RecordOneStepWithoutArguments) {
    // Both primitives share one signature, so the loop runs the same record check on each.
    for (auto primitive : {ErodeCross, DilateCross}) {
        ImageEngine engine;
        engine.resetRun();
        primitive(engine, {});
        expectOneLineStep(engine);
    }
}

TEST(CrossMorphologyTest, TiesPreferRightLowerUpperLeftCentre) {
    // Pixels of equal luma 100 but different colours, around a bright or dark
    // centre, on a 3 x 3 picture processed by rows; the corners are neutral.
    const uint32_t right = opaque(100, 100, 100);  // luma 100
    const uint32_t lower = opaque(99, 101, 100);   // (29601 + 59287 + 11400) / 1000 = 100
    const uint32_t upper = opaque(101, 100, 98);   // (30199 + 58700 + 11172) / 1000 = 100
    const uint32_t left = opaque(102, 99, 101);    // (30498 + 58113 + 11514) / 1000 = 100
    // These asserts guard the premise that the four colours tie in luma; without the tie the rows
    // below would test luma order, not tie order.
    ASSERT_EQ(lumaOf(99, 101, 100), 100);
    ASSERT_EQ(lumaOf(101, 100, 98), 100);
    ASSERT_EQ(lumaOf(102, 99, 101), 100);
    struct Row {
        bool erode;
        uint32_t centre, r, lo, up, le, expected;
        const char* fault;
    } rows[] = {
        {true, opaque(200, 200, 200), right, lower, upper, left, right, "right before lower"},
        {true, opaque(200, 200, 200), opaque(150, 150, 150), lower, upper, left, lower, "lower before upper"},
        {true, opaque(200, 200, 200), opaque(150, 150, 150), opaque(150, 150, 150), upper, left, upper, "upper before left"},
        {true, opaque(200, 200, 200), opaque(150, 150, 150), opaque(150, 150, 150), opaque(150, 150, 150), left, left, "the smallest"},
        {true, right, lower, opaque(150, 150, 150), opaque(150, 150, 150), opaque(150, 150, 150), lower, "right before centre"},
        {true, left, opaque(150, 150, 150), opaque(150, 150, 150), opaque(150, 150, 150), right, right, "left before centre"},
        {false, opaque(10, 10, 10), right, lower, upper, left, right, "right before lower"},
        {false, opaque(10, 10, 10), opaque(50, 50, 50), lower, upper, left, lower, "lower before upper"},
        {false, opaque(10, 10, 10), opaque(250, 0, 0), lower, upper, left, lower, "compares luma, not red"},
    };
    ImageEngine engine;
    for (const Row& r : rows) {
        // Corners hold the colour that never wins, white for erode and black for dilate, and lie
        // outside the cross anyway.
        const uint32_t n = r.erode ? opaque(255, 255, 255) : opaque(0, 0, 0);
        // Row-major layout: up at index 1, left at 3, centre at 4, right at 5 and lower at 7.
        const DibPtr input = pictureOf(3, 3, {n, r.up, n, r.le, r.centre, r.r, n, r.lo, n});
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
            if (r.erode) ErodeCross(e, {});
            else DilateCross(e, {});
        });
        ASSERT_EQ(out.size(), 9u);
        EXPECT_EQ(out[4], r.expected) << r.fault;
    }
}

TEST(CrossMorphologyTest, EdgePixelsKeepTheirAlpha) {
    // One colour, three alphas: every luma ties, so each pixel takes its right
    // neighbour whole, alpha included. Beyond the last pixel the ring repeats
    // it with alpha 0; that copy wins the tie there, and the last pixel must
    // keep its own alpha rather than turn transparent.
    ImageEngine engine;
    const DibPtr input = pictureOf(3, 1, {0x80404040u, 0x90404040u, 0xA0404040u});
    // The last pixel keeps 0xA0 even though its repeated copy beyond the edge, with alpha 0, wins
    // the tie.
    const std::vector<uint32_t> expected{0x90404040u, 0xA0404040u, 0xA0404040u};
    for (bool erode : {true, false}) {
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
            UseAlpha(e);
            if (erode) ErodeCross(e, {});
            else DilateCross(e, {});
        });
        EXPECT_EQ(out, expected) << (erode ? "erode" : "dilate");
    }
}

TEST(CrossMorphologyTest, SpreadsDarkAndLightByOnePixel) {
    ImageEngine engine;
    DibPtr input = createDib32(5, 4, kDibNoFill);
    const uint32_t grey = opaque(128, 128, 128), dark = opaque(0, 0, 0), light = opaque(255, 255, 255);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = grey;
    input->row(1)[1] = dark;
    input->row(2)[3] = light;
    const std::vector<uint32_t> eroded = runRecorded(engine, *input, [](ImageEngine& e) { ErodeCross(e, {}); });
    const std::vector<uint32_t> dilated = runRecorded(engine, *input, [](ImageEngine& e) { DilateCross(e, {}); });
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            // Each cross covers the marked pixel and its four direct neighbours. The cross around
            // (1, 1) and the one around (3, 2) do not overlap, so erosion shows only the dark
            // spread, and dilation shows only the light one.
            const bool nearDark = std::abs(x - 1) + std::abs(y - 1) <= 1;
            const bool nearLight = std::abs(x - 3) + std::abs(y - 2) <= 1;
            EXPECT_EQ(eroded[x + 5 * y], nearDark ? dark : grey) << x << "," << y;
            EXPECT_EQ(dilated[x + 5 * y], nearLight ? light : grey) << x << "," << y;
        }
}

// --------------------------------------------------------------- MinimumFilter

std::vector<uint32_t> minimumReference(const Dib& dib, int32_t r, int32_t w) {
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            const uint32_t own = dib.row(y)[x];
            int32_t c[3];
            for (int ch = 0; ch < 3; ++ch) {
                // m starts above any channel value. The centre is always inside the picture, so m
                // ends at most 255.
                int32_t m = 256;
                auto take = [&](int32_t dx, int32_t dy) {
                    const int32_t xx = x + dx, yy = y + dy;
                    if (xx >= 0 && xx < dib.width && yy >= 0 && yy < dib.height)
                        m = std::min(m, channelOf(dib.row(yy)[xx], ch));
                };
                // Radius 0 is a 2 x 2 window of the pixel, its left, upper and upper-left
                // neighbours, which is why a dark pixel spreads right and down.
                if (r == 0) {
                    take(-1, -1), take(0, -1), take(-1, 0), take(0, 0);
                } else {
                    for (int32_t dx = -r; dx <= r; ++dx) {
                        // Column dx reaches r rows at dx = 0 and r - |dx| + 1 elsewhere. Radius 1
                        // gives the full 3 x 3; radius 2 gives column heights 3, 5, 5, 5, 3.
                        const int32_t reach = dx == 0 ? r : r - std::abs(dx) + 1;
                        for (int32_t dy = -reach; dy <= reach; ++dy) take(dx, dy);
                    }
                }
                // w runs from 0 to 256 and blends the pixel toward the minimum. w = 256 gives m
                // exactly, and 128 gives the average (128 * own + 128 * m) >> 8.
                c[ch] = ((256 - w) * channelOf(own, ch) + w * m) >> 8;
            }
            out[x + y * dib.width] = withChannels(own, c);
        }
    return out;
}

TEST(MinimumFilterTest, RecordsTheDoseLimitedToHundred) {
    ImageEngine engine;
    engine.resetRun();
    // A negative radius is stored as given, while dose 150 is stored as 100.
    MinimumFilter(engine, -7, 150);
    expectOneLineStep(engine);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], -7);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 100);
}

TEST(MinimumFilterTest, DiamondNeighbourhoodOfPixelsInsideThePicture) {
    ImageEngine engine;
    struct Row {
        int32_t width, height, radius, dose;
    } rows[] = {{4, 3, 0, 100}, {4, 3, 1, 100}, {5, 4, 2, 100}, {5, 4, 2, 50}, {9, 7, 8, 100}, {6, 5, 3, 0}, {4, 3, 0, 37}};
    for (const Row& r : rows) {
        const DibPtr input = variedPicture(r.width, r.height);
        // The dose becomes a weight out of 256 truncated, so dose 37 gives 9472 / 100 = 94, and
        // dose 0 leaves the picture unchanged.
        expectBothOrders(engine, *input, minimumReference(*input, r.radius, r.dose * 256 / 100),
                         [&](ImageEngine& e) { MinimumFilter(e, r.radius, r.dose); }, "minimum");
    }
}

TEST(MinimumFilterTest, NegativeRadiusCountsThousandthsOfTheLongerSide) {
    // Longer side 9: -250 / 1000 of it is radius 2.
    ImageEngine engine;
    const DibPtr input = variedPicture(9, 7);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MinimumFilter(e, -250, 100); }),
              minimumReference(*input, 2, 256));
}

TEST(MinimumFilterTest, RadiusZeroSpreadsADarkPixelRightAndDown) {
    ImageEngine engine;
    DibPtr input = createDib32(4, 3, kDibNoFill);
    for (size_t i = 0; i < input->pixelCount(); ++i) input->pixels[i] = opaque(200, 200, 200);
    input->row(1)[1] = opaque(20, 40, 60);
    const std::vector<uint32_t> out = runRecorded(engine, *input, [](ImageEngine& e) { MinimumFilter(e, 0, 100); });
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            // Radius 0 takes the minimum of the pixel, its left, upper and upper-left neighbours,
            // so the dark pixel at (1, 1) reaches (2, 1), (1, 2) and (2, 2).
            const bool dark = (x == 1 || x == 2) && (y == 1 || y == 2);
            EXPECT_EQ(out[x + 4 * y], dark ? opaque(20, 40, 60) : opaque(200, 200, 200)) << x << "," << y;
        }
}

}  // namespace
}  // namespace kestrova
